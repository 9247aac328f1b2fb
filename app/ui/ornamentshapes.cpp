/*
 * Builds an eight-pointed star path from two closed squares on the same circle.
 */
#include "ornamentshapes.h"

#include <QtMath>

#include <cmath>

QPolygonF starSquare(QPointF centre, qreal radius, qreal firstCornerDegrees)
{
    QPolygonF square;
    for (int i = 0; i < 4; ++i) {
        const qreal a = qDegreesToRadians(firstCornerDegrees + 90.0 * i);
        square << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    square << square.first();
    return square;
}

QPainterPath eightPointStar(QPointF centre, qreal radius)
{
    QPainterPath first;
    first.addPolygon(starSquare(centre, radius, 45));
    QPainterPath second;
    second.addPolygon(starSquare(centre, radius, 0));
    // United into one outline, the squares lose their inner edges; as two subpaths their overlap
    // would stay unfilled under the default odd-even rule.
    return first.united(second);
}
