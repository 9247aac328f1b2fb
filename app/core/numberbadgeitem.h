#pragma once

#include <QColor>
#include "core/paintedimageitem.h"
#include <QtQml/qqmlregistration.h>

class QPainter;
class QPainterPath;

// The eight-pointed star behind a remembrance's number: tinted while open, solid
// once done. The number or check mark is drawn over it by NumberBadge.qml.
class NumberBadgeItem : public PaintedImageItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool done READ done WRITE setDone NOTIFY doneChanged)
    Q_PROPERTY(QColor accentColour READ accentColour WRITE setAccentColour NOTIFY accentColourChanged)
    Q_PROPERTY(QColor doneColour READ doneColour WRITE setDoneColour NOTIFY doneColourChanged)

public:
    explicit NumberBadgeItem(QQuickItem *parent = nullptr);

    bool done() const { return m_done; }
    void setDone(bool done);
    QColor accentColour() const { return m_accent; }
    void setAccentColour(const QColor &c);
    QColor doneColour() const { return m_doneColour; }
    void setDoneColour(const QColor &c);

    void paint(QPainter *painter) override;

    // Two squares centred in `size`, corners 0.46 × the smaller side from the centre,
    // one turned 45° against the other, united.
    static QPainterPath starPath(const QSizeF &size);
    static void paintBadge(QPainter *painter, const QSizeF &size, bool done, const QColor &accent,
                           const QColor &doneColour);

signals:
    void doneChanged();
    void accentColourChanged();
    void doneColourChanged();

private:
    bool m_done = false;
    QColor m_accent;
    QColor m_doneColour;
};
