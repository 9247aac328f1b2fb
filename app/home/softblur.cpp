#include "home/softblur.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

// Widths of three boxes whose repeated average approximates a Gaussian of sigma.
std::array<int, 3> boxWidths(qreal sigma)
{
    constexpr int n = 3;
    const double ideal = std::sqrt(12 * sigma * sigma / n + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double m = (12 * sigma * sigma - n * lower * lower - 4 * n * lower - 3 * n) / (-4.0 * lower - 4);
    const int smaller = int(std::lround(m));
    std::array<int, 3> widths{};
    for (int i = 0; i < n; ++i)
        widths[i] = i < smaller ? lower : upper;
    return widths;
}

// One box pass along a line of `count` pixels `stride` words apart. The line is copied
// between `radius` transparent pixels on each side, so the running sum needs no edge
// tests, and the rounded division by the box width is a multiplication by its
// reciprocal: exact here, where sums stay below 2^8 · width and widths below 4096.
void boxLine(quint32 *line, int count, int stride, int radius, std::vector<quint32> &scratch)
{
    const int width = 2 * radius + 1;
    scratch.assign(std::size_t(count + 2 * radius + 1), 0);
    quint32 *padded = scratch.data();
    for (int i = 0; i < count; ++i)
        padded[radius + i] = line[i * stride];
    const quint64 reciprocal = ((quint64(1) << 32) + quint64(width) - 1) / quint64(width);
    const quint32 half = quint32(width / 2);
    const auto divide = [&](quint32 sum) { return quint32((quint64(sum + half) * reciprocal) >> 32); };
    quint32 a = 0, r = 0, g = 0, b = 0;
    const auto add = [&](quint32 p) { a += p >> 24; r += (p >> 16) & 0xff; g += (p >> 8) & 0xff; b += p & 0xff; };
    const auto sub = [&](quint32 p) { a -= p >> 24; r -= (p >> 16) & 0xff; g -= (p >> 8) & 0xff; b -= p & 0xff; };
    for (int i = 0; i < 2 * radius; ++i)
        add(padded[i]);
    for (int i = 0; i < count; ++i) {
        add(padded[i + 2 * radius]);
        line[i * stride] = (divide(a) << 24) | (divide(r) << 16) | (divide(g) << 8) | divide(b);
        sub(padded[i]);
    }
}

} // namespace

void blurImage(QImage &image, qreal sigma)
{
    if (sigma < 0.5 || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    const int stride = int(image.bytesPerLine() / 4);
    auto *bits = reinterpret_cast<quint32 *>(image.bits());
    std::vector<quint32> scratch;
    for (int width : boxWidths(sigma)) {
        const int radius = (width - 1) / 2;
        if (radius < 1)
            continue;
        for (int y = 0; y < h; ++y)
            boxLine(bits + y * stride, w, 1, radius, scratch);
        for (int x = 0; x < w; ++x)
            boxLine(bits + x, h, stride, radius, scratch);
    }
}
