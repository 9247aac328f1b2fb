#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

// The square whose corners lie on the circle of `radius` around `centre`, the first
// corner at `firstCornerDegrees` (screen angles: 0° points right, 90° down).
QPolygonF starSquare(QPointF centre, qreal radius, qreal firstCornerDegrees);

// The eight-pointed star: the union of the square with corners at 45°, 135°, 225° and
// 315° and the same square turned 45°.
QPainterPath eightPointStar(QPointF centre, qreal radius);
