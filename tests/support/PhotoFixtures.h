#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>

#include <cstdlib>

// Pictures for the tests of the profile photo: encoded images, an orientation tag, a loose colour match.
namespace tambrix::test {

inline QByteArray encodeImage(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

// The JPEG with an EXIF orientation tag inserted: "shown turned a quarter clockwise" (orientation 6).
inline QByteArray withOrientationSix(const QByteArray& jpeg)
{
    const unsigned char app1[] = {
        0xFF, 0xE1, 0x00, 34, 'E', 'x', 'i', 'f', 0, 0,             // segment, length, "Exif"
        'I', 'I', 0x2A, 0x00, 0x08, 0x00, 0x00, 0x00,                // little-endian TIFF header, IFD at 8
        0x01, 0x00,                                                  // one entry
        0x12, 0x01, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, // orientation = 6
        0x00, 0x00, 0x00, 0x00,                                      // no next IFD
    };
    return jpeg.left(2) + QByteArray(reinterpret_cast<const char*>(app1), sizeof app1) + jpeg.mid(2);
}

// Within what JPEG compression leaves of a flat colour.
inline bool nearColour(QRgb pixel, QColor expected)
{
    return std::abs(qRed(pixel) - expected.red()) < 40 && std::abs(qGreen(pixel) - expected.green()) < 40
        && std::abs(qBlue(pixel) - expected.blue()) < 40;
}

} // namespace tambrix::test
