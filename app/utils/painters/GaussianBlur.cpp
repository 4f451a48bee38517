#include "GaussianBlur.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QThread>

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

// One box pass along a line of `count` pixels, on all four channels. The line is copied with its end
// pixels repeated `radius + 1` times on either side, so the running sum never needs a bounds check.
void boxLine(QRgb* line, int count, int radius, const std::vector<uchar>& mean, std::vector<QRgb>& scratch)
{
    const auto pad = static_cast<size_t>(radius + 1);
    scratch.resize(static_cast<size_t>(count) + 2 * pad);
    std::fill_n(scratch.begin(), pad, line[0]);
    std::copy_n(line, count, scratch.begin() + static_cast<std::ptrdiff_t>(pad));
    std::fill_n(scratch.begin() + static_cast<std::ptrdiff_t>(pad) + count, pad, line[count - 1]);
    const QRgb* padded = scratch.data() + pad; // padded[i] for i in [-radius - 1, count + radius]
    int sums[4] = { 0, 0, 0, 0 };
    for (int i = -radius; i <= radius; ++i)
    {
        const QRgb p = padded[i];
        sums[0] += qAlpha(p);
        sums[1] += qRed(p);
        sums[2] += qGreen(p);
        sums[3] += qBlue(p);
    }
    for (int i = 0; i < count; ++i)
    {
        line[i] = qRgba(mean[sums[1]], mean[sums[2]], mean[sums[3]], mean[sums[0]]);
        const QRgb out = padded[i - radius];
        const QRgb in = padded[i + radius + 1];
        sums[0] += qAlpha(in) - qAlpha(out);
        sums[1] += qRed(in) - qRed(out);
        sums[2] += qGreen(in) - qGreen(out);
        sums[3] += qBlue(in) - qBlue(out);
    }
}

// The same box pass down every column at once, walking the rows in memory order: a column walked alone
// touches one pixel per line and misses the cache at every step.
void boxColumns(QImage& image, int radius, const std::vector<uchar>& mean, std::vector<QRgb>& source, std::vector<int>& sums)
{
    const int width = image.width();
    const int height = image.height();
    const auto w = static_cast<size_t>(width);
    source.resize(w * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(image.constScanLine(y)), width, source.begin() + static_cast<std::ptrdiff_t>(y * w));
    const auto row = [&](int y) { return source.data() + static_cast<size_t>(std::clamp(y, 0, height - 1)) * w; };
    sums.assign(4 * w, 0);
    for (int i = -radius; i <= radius; ++i)
    {
        const QRgb* line = row(i);
        for (size_t x = 0; x < w; ++x)
        {
            sums[4 * x] += qAlpha(line[x]);
            sums[4 * x + 1] += qRed(line[x]);
            sums[4 * x + 2] += qGreen(line[x]);
            sums[4 * x + 3] += qBlue(line[x]);
        }
    }
    // A shadow's middle rows are alike: where the row entering the window equals the one leaving it, the sums
    // stay and the next row comes out as the last one did.
    bool sumsKept = false;
    for (int y = 0; y < height; ++y)
    {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const QRgb* leaving = row(y - radius);
        const QRgb* entering = row(y + radius + 1);
        if (sumsKept)
            std::copy_n(reinterpret_cast<const QRgb*>(image.constScanLine(y - 1)), width, out);
        else
            for (size_t x = 0; x < w; ++x)
            {
                const int* sum = &sums[4 * x];
                out[x] = qRgba(mean[sum[1]], mean[sum[2]], mean[sum[3]], mean[sum[0]]);
            }
        sumsKept = std::equal(entering, entering + w, leaving);
        if (sumsKept)
            continue;
        for (size_t x = 0; x < w; ++x)
        {
            int* sum = &sums[4 * x];
            sum[0] += qAlpha(entering[x]) - qAlpha(leaving[x]);
            sum[1] += qRed(entering[x]) - qRed(leaving[x]);
            sum[2] += qGreen(entering[x]) - qGreen(leaving[x]);
            sum[3] += qBlue(entering[x]) - qBlue(leaving[x]);
        }
    }
}

// One box pass along every row; a row equal to the one above it before the pass equals it after too.
void boxRows(QImage& image, int radius, const std::vector<uchar>& mean, std::vector<QRgb>& scratch, std::vector<QRgb>& above)
{
    const int width = image.width();
    above.clear();
    for (int y = 0; y < image.height(); ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (!above.empty() && std::equal(line, line + width, above.begin()))
        {
            std::copy_n(reinterpret_cast<const QRgb*>(image.constScanLine(y - 1)), width, line);
            continue;
        }
        above.assign(line, line + width);
        boxLine(line, width, radius, mean, scratch);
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
    std::vector<QRgb> scratch;
    std::vector<QRgb> source;
    std::vector<int> sums;
    std::vector<QRgb> above;
    for (int box : boxesFor(sigma))
    {
        const int radius = (box - 1) / 2;
        if (radius <= 0)
            continue;
        // Every sum of a window divided once, ahead: a division per channel and pixel costs more than the rest.
        const int window = 2 * radius + 1;
        std::vector<uchar> mean(static_cast<size_t>(255 * window + 1));
        for (size_t sum = 0; sum < mean.size(); ++sum)
            mean[sum] = static_cast<uchar>(sum / static_cast<size_t>(window));
        boxRows(image, radius, mean, scratch, above);
        boxColumns(image, radius, mean, source, sums);
    }
}

QImage cachedShadow(const QString& key, QSize pixels, qreal ratio, qreal sigma, const std::function<void(QPainter&)>& draw)
{
    const bool mainThread = QCoreApplication::instance() != nullptr
        && QThread::currentThread() == QCoreApplication::instance()->thread();
    QPixmap cached;
    if (mainThread && QPixmapCache::find(key, &cached))
        return cached.toImage(); // the pixmap's own picture, shared
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        draw(painter);
    }
    blur(image, sigma);
    if (mainThread)
        QPixmapCache::insert(key, QPixmap::fromImage(image));
    return image;
}

QString pathKey(const QPainterPath& path, QPointF origin)
{
    QByteArray bytes;
    bytes.reserve(path.elementCount() * 3 * int(sizeof(double)) + 1);
    for (int i = 0; i < path.elementCount(); ++i)
    {
        const QPainterPath::Element element = path.elementAt(i);
        const double values[3] = { double(element.type), element.x - origin.x(), element.y - origin.y() };
        bytes.append(reinterpret_cast<const char*>(values), sizeof values);
    }
    bytes.append(char(path.fillRule()));
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace GaussianBlur
