#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QPainter;
class QPainterPath;

// A Gaussian blur of a premultiplied ARGB image by three box passes each way, close enough to the true
// curve for shadows. Edges are clamped (pixels beyond the edge repeat the edge pixel).
namespace GaussianBlur {

void blur(QImage& image, qreal sigma);

// The sigma of a shadow given by its blur radius, as the kit's shadows are given.
inline qreal sigmaForRadius(qreal radius) { return radius > 0 ? radius * 0.57735 + 0.5 : 0; }

// Blurred shadows, made once per look and kept in Qt's pixmap cache: the same shape casts the same shadow in
// every frame, and a blur passes over each of its pixels six times. The picture under the key: the first
// time, `draw` paints on a transparent picture of that many device pixels at the ratio, which is then blurred
// by sigma device pixels. Off the main thread, where the pixmap cache may not be used, it is made afresh.
QImage cachedShadow(const QString& key, QSize pixels, qreal ratio, qreal sigma, const std::function<void(QPainter&)>& draw);

// A key for a path as seen from the origin: the same shape at another whole-pixel place gives the same key.
QString pathKey(const QPainterPath& path, QPointF origin);

} // namespace GaussianBlur
