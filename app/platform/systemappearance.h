#pragma once

#include <QObject>

// The desktop's brightness, reduce-animations flag and text scale, followed live.
// Each system reads them its own way; until a value arrives the defaults stand
// (light, animations on, 1.0).
class SystemAppearance : public QObject
{
    Q_OBJECT
public:
    struct Values {
        bool dark = false;
        bool animations = true;
        double textScale = 1.0;
        friend bool operator==(const Values &, const Values &) = default;
    };

    explicit SystemAppearance(QObject *parent = nullptr);

    bool dark() const { return m_values.dark; }
    bool animationsEnabled() const { return m_values.animations; }
    double textScale() const { return m_values.textScale; }
    const Values &values() const { return m_values; }

    // Starts reading and following the desktop; never blocks.
    virtual void start() = 0;

signals:
    void changed();

protected:
    // Emits changed() when anything differs.
    void setValues(const Values &values);

private:
    Values m_values;
};
