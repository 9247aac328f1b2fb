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

// One box pass along a line of `count` pixels `stride` words apart.
void boxLine(quint32 *line, int count, int stride, int radius, std::vector<quint32> &scratch)
{
    scratch.resize(count);
    for (int i = 0; i < count; ++i)
        scratch[i] = line[i * stride];
    const int width = 2 * radius + 1;
    int sum[4] = {0, 0, 0, 0};
    const auto add = [&](int i, int sign) {
        if (i < 0 || i >= count)
            return;
        const quint32 p = scratch[i];
        sum[0] += sign * int(p >> 24);
        sum[1] += sign * int((p >> 16) & 0xff);
        sum[2] += sign * int((p >> 8) & 0xff);
        sum[3] += sign * int(p & 0xff);
    };
    for (int i = -radius; i < radius; ++i)
        add(i, 1);
    for (int i = 0; i < count; ++i) {
        add(i + radius, 1);
        const auto channel = [&](int s) { return quint32((s + width / 2) / width); };
        line[i * stride] = (channel(sum[0]) << 24) | (channel(sum[1]) << 16) | (channel(sum[2]) << 8) | channel(sum[3]);
        add(i - radius, -1);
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
