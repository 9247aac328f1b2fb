#pragma once

#include <QImage>

#include <cmath>

// Soft shadows and glows without a graphics-effects module: a Gaussian-looking blur
// made of three box passes in each direction.

// Blurs a premultiplied ARGB32 image in place; pixels beyond its edges count as
// transparent. A sigma below 0.5 leaves the image as it is.
void blurImage(QImage &image, qreal sigma);

// The standard deviation a shadow's or glow's blur radius stands for.
constexpr qreal blurSigma(qreal blurRadius)
{
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

// How far a blur of this sigma visibly reaches beyond the shape it blurs.
inline int blurExtent(qreal sigma)
{
    return int(std::ceil(3 * sigma));
}
