#pragma once

#include <QColor>
#include "core/paintedimageitem.h"
#include <QtQml/qqmlregistration.h>

class QPainter;

// A thin rule that fades out at both ends with a small eight-pointed star in its
// middle; 180 × 14 unless sized otherwise.
class OrnamentRule : public PaintedImageItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor ornament READ ornament WRITE setOrnament NOTIFY ornamentChanged)

public:
    explicit OrnamentRule(QQuickItem *parent = nullptr);

    QColor ornament() const { return m_ornament; }
    void setOrnament(const QColor &c);

    void paint(QPainter *painter) override;

    static void paintRule(QPainter *painter, const QSizeF &size, const QColor &ornament);

signals:
    void ornamentChanged();

private:
    QColor m_ornament;
};
