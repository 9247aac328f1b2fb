#pragma once

#include <QColor>
#include "core/paintedimageitem.h"
#include <QtQml/qqmlregistration.h>

class QPainter;

// The backdrop of a page header: a diagonal gradient box with rounded bottom corners
// and a faint lattice of eight-pointed stars over it.
class StarLattice : public PaintedImageItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor startColour READ startColour WRITE setStartColour NOTIFY startColourChanged)
    Q_PROPERTY(QColor endColour READ endColour WRITE setEndColour NOTIFY endColourChanged)
    Q_PROPERTY(qreal bottomRadius READ bottomRadius WRITE setBottomRadius NOTIFY bottomRadiusChanged)

public:
    explicit StarLattice(QQuickItem *parent = nullptr);

    QColor startColour() const { return m_start; }
    void setStartColour(const QColor &c);
    QColor endColour() const { return m_end; }
    void setEndColour(const QColor &c);
    qreal bottomRadius() const { return m_radius; }
    void setBottomRadius(qreal r);

    void paint(QPainter *painter) override;

    // The whole backdrop: gradient from the top-right corner (start) to the bottom-left
    // corner (end), top corners square, the lattice clipped to the same shape.
    static void paintBackdrop(QPainter *painter, const QSizeF &size, const QColor &start,
                              const QColor &end, qreal bottomRadius);
    // Only the star lattice, in hairlines of white at 7 % opacity.
    static void paintLattice(QPainter *painter, const QSizeF &size);

signals:
    void startColourChanged();
    void endColourChanged();
    void bottomRadiusChanged();

protected:
    // Shapes only, from the three properties.
    bool paintsOnWorker() const override { return true; }

private:
    QColor m_start;
    QColor m_end;
    qreal m_radius = 30;
};
