#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

// A small GIF89a writer of our own (Qt reads GIF but does not write it): a fixed palette of 252 colours and
// transparency, and codes written uncompressed (a clear code every 254 pixels keeps them 9 bits wide). The
// result is plain and large; gifsicle optimises it when the build has it.
namespace GifWriter {

// One file of the frames, each shown for delayMs, looping for ever.
QByteArray encode(const std::vector<QImage>& frames, int delayMs);
bool write(const QString& path, const std::vector<QImage>& frames, int delayMs);

} // namespace GifWriter
