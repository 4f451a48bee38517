#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

// Encodes frames of one size as a lossless animated WebP image, each frame shown for the same time. The
// encoder merges a frame identical to the one before into it, so callers give every frame its own picture.
namespace AnimatedWebPWriter {

// Throws std::runtime_error when the encoder refuses the frames.
QByteArray encode(const std::vector<QImage>& frames, int frameMs);

} // namespace AnimatedWebPWriter
