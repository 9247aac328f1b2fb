#pragma once

#include <QDBusVariant>
#include <QObject>

// The desktop's brightness, reduce-animations flag and text scale. On Linux they come
// from the freedesktop settings portal and are followed live; without a portal the
// defaults stand (light, animations on, 1.0).
class SystemAppearance : public QObject
{
    Q_OBJECT
public:
    explicit SystemAppearance(QObject *parent = nullptr);

    bool dark() const { return m_dark; }
    bool animationsEnabled() const { return m_animations; }
    double textScale() const { return m_textScale; }

    // Starts the asynchronous reads; never blocks start-up on the bus.
    void start();

    // Applies one portal value; public so the mapping is testable without a bus.
    void applySetting(const QString &ns, const QString &key, const QVariant &value);

signals:
    void changed();

private slots:
    void onSettingChanged(const QString &ns, const QString &key, const QDBusVariant &value);

private:
    void read(const QString &ns, const QString &key);

    bool m_dark = false;
    bool m_animations = true;
    double m_textScale = 1.0;
};
