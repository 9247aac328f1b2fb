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
    // Left to right: the gradient starts at the top-left corner, so the bright start
    // stays at the leading side as in right to left, and no leading corner fades into
    // the page where the end colour is the page's own (the dark themes).
    Q_PROPERTY(bool leftToRight READ leftToRight WRITE setLeftToRight NOTIFY leftToRightChanged)

public:
    explicit StarLattice(QQuickItem *parent = nullptr);

    QColor startColour() const { return m_start; }
    void setStartColour(const QColor &c);
    QColor endColour() const { return m_end; }
    void setEndColour(const QColor &c);
    qreal bottomRadius() const { return m_radius; }
    void setBottomRadius(qreal r);
    bool leftToRight() const { return m_leftToRight; }
    void setLeftToRight(bool on);

    void paint(QPainter *painter) override;

    // The whole backdrop: gradient from the top-right corner (start) to the bottom-left
    // corner (end), mirrored when leftToRight, top corners square, the lattice clipped to
    // the same shape.
    static void paintBackdrop(QPainter *painter, const QSizeF &size, const QColor &start,
                              const QColor &end, qreal bottomRadius, bool leftToRight = false);
    // Only the star lattice, in hairlines of white at 7 % opacity.
    static void paintLattice(QPainter *painter, const QSizeF &size);

signals:
    void startColourChanged();
    void endColourChanged();
    void bottomRadiusChanged();
    void leftToRightChanged();

protected:
    // Shapes only, from the three properties.
    bool paintsOnWorker() const override { return true; }

private:
    QColor m_start;
    QColor m_end;
    qreal m_radius = 30;
    bool m_leftToRight = false;
};
