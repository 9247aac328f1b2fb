#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

// The tasbeeh page's dial: a soft glow, an eight-pointed star between two rings, and
// the round's progress as an arc on the outer ring from the top, clockwise. The number
// is laid over it by the page.
class TasbeehDial : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QColor accentColour READ accentColour WRITE setAccentColour NOTIFY accentColourChanged)
    Q_PROPERTY(QColor ornament READ ornament WRITE setOrnament NOTIFY ornamentChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)

public:
    explicit TasbeehDial(QQuickItem *parent = nullptr);

    qreal progress() const { return m_progress; }
    void setProgress(qreal progress);
    QColor accentColour() const { return m_accent; }
    void setAccentColour(const QColor &c);
    QColor ornament() const { return m_ornament; }
    void setOrnament(const QColor &c);
    bool dark() const { return m_dark; }
    void setDark(bool dark);

    void paint(QPainter *painter) override;

    // Everything is measured from r, half the shorter side, around the box's centre.
    // Progress is clamped to 0 … 1; at 0 no arc is drawn.
    static void paintDial(QPainter *painter, const QSizeF &size, qreal progress,
                          const QColor &accent, const QColor &ornament, bool dark);

signals:
    void progressChanged();
    void accentColourChanged();
    void ornamentChanged();
    void darkChanged();

private:
    qreal m_progress = 0;
    QColor m_accent;
    QColor m_ornament;
    bool m_dark = false;
};
