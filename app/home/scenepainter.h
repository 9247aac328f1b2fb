#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;

// The painted time-of-day landscapes behind collection tiles and page headers.
//
// paintScene draws the whole tile: the scene for `key` (unknown keys get the
// default garden), the light finish, the star lattice, the dark veil when `dark`,
// the gradient on the text side and the golden frame. It depends on nothing but
// its arguments: seeded placements are re-seeded on every call, so equal inputs
// give equal pictures. `t` (0…1) moves the clouds, stars and rain. `mirrored`
// flips the finished picture left to right, as the English layout wants.
void paintScene(QPainter &p, const QString &key, bool dark, double t, QSizeF size,
                bool mirrored = false);

// The picture in three layers, for repainting a moving scene cheaply: Below (the
// sky and what lies under the moving element), Moving (the clouds, stars or rain
// for t, clipped to the tile), Above (everything over them, the frame included).
// Below, then Moving, then Above painted over one another equal paintScene, apart
// from rounding when Above is kept in an image of its own. Still scenes have no
// Moving layer: Below and Above hold all of them.
enum class SceneLayer { Whole, Below, Moving, Above };
void paintSceneLayer(QPainter &p, const QString &key, bool dark, double t, QSizeF size, bool mirrored,
                     SceneLayer layer);

// Keys with a scene of their own; anything else paints the default scene.
QStringList sceneKeys();
// Whether t changes the picture of this key (drifting clouds, twinkling stars, rain).
bool sceneMoves(const QString &key);
// How many different pictures of this scene one leg (t from 0 to 1) needs at this
// size, at most 24 a second; 0 for a still scene.
int sceneStepsPerLeg(const QString &key, QSizeF size);
// Whether text over this scene should be light: dark themes, and the dusk and night skies.
bool sceneUsesLightText(const QString &key, bool dark);

// The colours of text laid over a scene, by that rule: titles and icons (white, or
// #14201C) and secondary lines (white at 92 %, or #33413C). Every header and tile
// over a scene uses these, so each reaches WCAG AA over the picture.
QRgb sceneInk(bool lightText);
QRgb sceneMutedInk(bool lightText);
