#pragma once

#include <QImage>

// A Gaussian blur of a premultiplied ARGB image by three box passes each way, close enough to the true
// curve for shadows. Edges are clamped (pixels beyond the edge repeat the edge pixel).
namespace GaussianBlur {

void blur(QImage& image, qreal sigma);

// The sigma of a shadow given by its blur radius, as the kit's shadows are given.
inline qreal sigmaForRadius(qreal radius) { return radius > 0 ? radius * 0.57735 + 0.5 : 0; }

} // namespace GaussianBlur
