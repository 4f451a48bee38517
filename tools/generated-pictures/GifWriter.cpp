/*
 * Turns a list of images into the bytes of a looping GIF. Each pixel is mapped to a fixed palette,
 * so no frame needs a colour table of its own, and the indices go out as 9-bit codes without
 * building a dictionary. The palette and the index calculation must use the same order of red,
 * green and blue, or the colours come out wrong.
 */
#include "GifWriter.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

// Index 0 is transparent; 1.. are a 6 × 7 × 6 colour cube.
constexpr int redLevels = 6;
constexpr int greenLevels = 7;
constexpr int blueLevels = 6;

// Rounds to the nearest step: with 6 levels, 128 gives 2.51 and so level 3, which the palette
// stores as 153.
int level(int value, int levels) { return int(std::lround(value * (levels - 1) / 255.0)); }

int paletteIndex(QRgb pixel)
{
    // GIF has no partial transparency, so soft edges are cut at half alpha.
    if (qAlpha(pixel) < 128)
        return 0;
    const QColor colour = QColor::fromRgba(pixel);
    // Blue runs fastest, then green, then red. Pure red gives 1 + (5 × 7 + 0) × 6 + 0 = 211, and
    // white gives 252, the last colour used.
    return 1 + (level(colour.red(), redLevels) * greenLevels + level(colour.green(), greenLevels)) * blueLevels
        + level(colour.blue(), blueLevels);
}

void appendShort(QByteArray& out, int value)
{
    // Low byte first, as GIF requires; the value must fit in 16 bits.
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

QByteArray palette()
{
    QByteArray table(256 * 3, '\0');
    int index = 1;
    for (int r = 0; r < redLevels; ++r)
        for (int g = 0; g < greenLevels; ++g)
            for (int b = 0; b < blueLevels; ++b, ++index)
            {
                table[index * 3] = char(r * 255 / (redLevels - 1));
                table[index * 3 + 1] = char(g * 255 / (greenLevels - 1));
                table[index * 3 + 2] = char(b * 255 / (blueLevels - 1));
            }
    return table;
}

// The pixels as 9-bit codes, least significant bit first, in sub-blocks of at most 255 bytes.
QByteArray imageData(const QImage& image)
{
    constexpr int clearCode = 256;
    constexpr int endCode = 257;
    QByteArray bytes;
    quint32 buffer = 0;
    int bits = 0;
    const auto put = [&](int code) {
        buffer |= quint32(code) << bits;
        bits += 9;
        while (bits >= 8)
        {
            bytes.append(char(buffer & 0xFF));
            buffer >>= 8;
            bits -= 8;
        }
    };
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int sinceClear = 0;
    put(clearCode);
    for (int y = 0; y < argb.height(); ++y)
    {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
        {
            // A decoder adds an entry for each code after the first, from 258 on. After 254 codes
            // it has reached 510; clearing here keeps it from filling 511 and moving to 10-bit
            // codes.
            if (sinceClear == 254)
            {
                put(clearCode);
                sinceClear = 0;
            }
            put(paletteIndex(line[x]));
            ++sinceClear;
        }
    }
    put(endCode);
    // The last bits go out in a byte padded with zeros.
    if (bits > 0)
        bytes.append(char(buffer & 0xFF));

    QByteArray blocks;
    blocks.append(char(8)); // minimum code size
    for (int at = 0; at < bytes.size(); at += 255)
    {
        const int length = std::min<int>(255, int(bytes.size()) - at);
        blocks.append(char(length));
        blocks.append(bytes.mid(at, length));
    }
    blocks.append('\0');
    return blocks;
}

} // namespace

namespace GifWriter {

QByteArray encode(const std::vector<QImage>& frames, int delayMs)
{
    if (frames.empty())
        return {};
    // The first frame sets the size; others are stretched to it, without keeping their
    // proportions.
    const QSize size = frames.front().size();
    QByteArray out("GIF89a");
    appendShort(out, size.width());
    appendShort(out, size.height());
    out.append(char(0xF7)); // a global table of 256 colours
    out.append('\0');       // background index
    out.append('\0');       // square pixels
    out.append(palette());
    // Loop for ever.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QImage& frame : frames)
    {
        out.append("\x21\xF9\x04", 3);
        // Without the restore, the previous frame would show through transparent pixels.
        out.append(char((2 << 2) | 1)); // restore to background, index 0 transparent
        // GIF counts in hundredths of a second: 45 ms becomes 4.
        appendShort(out, std::max(1, delayMs / 10));
        out.append('\0');
        out.append('\0');
        out.append(char(0x2C));
        appendShort(out, 0);
        appendShort(out, 0);
        appendShort(out, size.width());
        appendShort(out, size.height());
        out.append('\0');
        out.append(imageData(frame.scaled(size)));
    }
    out.append(char(0x3B));
    return out;
}

bool write(const QString& path, const std::vector<QImage>& frames, int delayMs)
{
    // QFile does not create folders, so the parent must exist.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(encode(frames, delayMs)) >= 0;
}

} // namespace GifWriter
