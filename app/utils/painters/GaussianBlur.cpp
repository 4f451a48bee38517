#include "GaussianBlur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Box widths whose three passes approximate a Gaussian of the given sigma.
std::array<int, 3> boxesFor(qreal sigma)
{
    const qreal ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const qreal m = (12 * sigma * sigma - 3 * lower * lower - 4 * 3 * lower - 3 * 3) / (-4 * lower - 4);
    const int lowerCount = static_cast<int>(std::round(m));
    std::array<int, 3> sizes {};
    for (int i = 0; i < 3; ++i)
        sizes[static_cast<size_t>(i)] = i < lowerCount ? lower : upper;
    return sizes;
}

// One box pass along a line of `count` pixels `stride` apart, on all four channels.
void boxLine(QRgb* line, int count, int stride, int radius, std::vector<QRgb>& scratch)
{
    scratch.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        scratch[static_cast<size_t>(i)] = line[i * stride];
    const int window = 2 * radius + 1;
    auto at = [&](int i) { return scratch[static_cast<size_t>(std::clamp(i, 0, count - 1))]; };
    int sums[4] = { 0, 0, 0, 0 };
    for (int i = -radius; i <= radius; ++i)
    {
        const QRgb p = at(i);
        sums[0] += qAlpha(p);
        sums[1] += qRed(p);
        sums[2] += qGreen(p);
        sums[3] += qBlue(p);
    }
    for (int i = 0; i < count; ++i)
    {
        line[i * stride] = qRgba(sums[1] / window, sums[2] / window, sums[3] / window, sums[0] / window);
        const QRgb out = at(i - radius);
        const QRgb in = at(i + radius + 1);
        sums[0] += qAlpha(in) - qAlpha(out);
        sums[1] += qRed(in) - qRed(out);
        sums[2] += qGreen(in) - qGreen(out);
        sums[3] += qBlue(in) - qBlue(out);
    }
}

} // namespace

namespace GaussianBlur {

void blur(QImage& image, qreal sigma)
{
    if (sigma <= 0 || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    std::vector<QRgb> scratch;
    for (int box : boxesFor(sigma))
    {
        const int radius = (box - 1) / 2;
        if (radius <= 0)
            continue;
        for (int y = 0; y < height; ++y)
            boxLine(reinterpret_cast<QRgb*>(image.scanLine(y)), width, 1, radius, scratch);
        auto* bits = reinterpret_cast<QRgb*>(image.bits());
        const int stride = static_cast<int>(image.bytesPerLine() / 4);
        for (int x = 0; x < width; ++x)
            boxLine(bits + x, height, stride, radius, scratch);
    }
}

} // namespace GaussianBlur
