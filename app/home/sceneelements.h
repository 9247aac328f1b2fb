#pragma once

#include <QColor>
#include <QPointF>

class QPainter;
class QPainterPath;
class QRectF;

// The building blocks of the scenes. Positions are in tile pixels from the
// top-left corner; sizes `s` are already multiplied out by the caller.
namespace scene {

struct Canvas
{
    QPainter &p;
    double w;
    double h;
};

// The colour `f` of the way from c to d, channel by channel (alpha included).
QColor mix(const QColor &c, const QColor &d, double f);
QColor withAlpha(QColor c, double opacity);
// A rectangle with only its top (or bottom) corners rounded.
QPainterPath topRoundedRect(const QRectF &r, double radius);
QPainterPath bottomRoundedRect(const QRectF &r, double radius);

// Sky, weather and vegetation (scenesky.cpp).
void sky(Canvas &c, const QColor &top, const QColor &middle, const QColor &bottom);
void hills(Canvas &c, const QColor &colour, double level, double waves);
void sun(Canvas &c, QPointF centre, const QColor &colour, double r, bool rays = false);
void cloud(Canvas &c, QPointF centre, const QColor &colour, double s);
void crescent(Canvas &c, QPointF centre, const QColor &colour, double r);
void stars(Canvas &c, int count, double t, double spread = 0.75);
void rain(Canvas &c, double t);
void sparkles(Canvas &c, const QColor &colour);
void palm(Canvas &c, QPointF base, const QColor &colour, double s);
void cypress(Canvas &c, QPointF base, const QColor &colour, double s);
void dunes(Canvas &c);
void flowers(Canvas &c);
void pool(Canvas &c);
void groundBand(Canvas &c, double top, double height, const QColor &colour);

// Buildings and objects (scenemotifs.cpp).
void mosque(Canvas &c, QPointF base, const QColor &colour, double s);
void house(Canvas &c, QPointF base, const QColor &wall, const QColor &light, double s);
void arches(Canvas &c, const QColor &colour);
void prayerMat(Canvas &c, QPointF point, double s);
void beads(Canvas &c, QPointF centre, double s);
void camel(Canvas &c, QPointF point, double s);
void datesBowl(Canvas &c, QPointF point, double s);
void kaaba(Canvas &c, QPointF base, double s);
void blueDomeHall(Canvas &c, QPointF base, double s);
void greyDomeMosque(Canvas &c, QPointF base, double s);
void greenDome(Canvas &c, QPointF base, double s);
void nightWindow(Canvas &c, QPointF centre, double s);
void honeyJar(Canvas &c, QPointF base, double s);
void bookOnStand(Canvas &c, QPointF base, double s);
void lantern(Canvas &c, double x, double s);
void rosette(Canvas &c, QPointF centre, double s);

} // namespace scene
