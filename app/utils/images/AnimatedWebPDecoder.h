#pragma once

#include "models/classes/FrameSequence.h"

#include <QByteArray>
#include <QString>

// Decodes every frame of an animated (or still) WebP image into premultiplied ARGB images at the image's own
// size. Safe to run on any thread: it touches nothing but its arguments.
namespace AnimatedWebPDecoder {

// Throws AnimatedImageError naming the asset when the bytes are not a decodable WebP image.
FrameSequence decode(const QByteArray& bytes, const QString& assetPath);

} // namespace AnimatedWebPDecoder
