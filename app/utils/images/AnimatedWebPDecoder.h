#pragma once

#include "models/classes/FrameSequence.h"

#include <QByteArray>
#include <QString>

// Decodes every frame of an animated (or still) WebP image into premultiplied ARGB images at the image's own
// size, or scaled down by a factor below 1. Safe to run on any thread: it touches nothing but its arguments.
namespace AnimatedWebPDecoder {

// Throws AnimatedImageError naming the asset when the bytes are not a decodable WebP image.
// A factor below 1 scales each frame straight from the decoder's canvas, so no frame is ever kept at its
// full size: a sequence decoded whole and scaled afterwards held four times the memory at its peak, and
// left that much freed behind in the decoding thread's heap.
// A frame limit above 0 stops after that many frames (the first frame of a reward, shown before the rest).
FrameSequence decode(const QByteArray& bytes, const QString& assetPath, double scale = 1, int frameLimit = 0);

} // namespace AnimatedWebPDecoder
