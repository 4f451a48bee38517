#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <functional>

#include "models/run/Midi.h"

// A section marker of the song's marker track, at full velocity 100.
inline Midi marker(int index, double start, double length, int note) { return { index, start, length, note, 100 }; }

// Paints into a transparent picture at scale 1 and reads its pixels.
inline QImage paintInto(QSize size, const std::function<void(QPainter&)>& paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return image;
}

inline bool near(QColor actual, QRgb expected, int tolerance = 6)
{
    const QColor e = QColor::fromRgba(expected);
    return std::abs(actual.red() - e.red()) <= tolerance && std::abs(actual.green() - e.green()) <= tolerance
        && std::abs(actual.blue() - e.blue()) <= tolerance && std::abs(actual.alpha() - e.alpha()) <= tolerance;
}

inline bool greenish(QColor c) { return c.alpha() > 0 && c.green() > c.red() + 40 && c.green() > c.blue() + 40; }
inline bool blueish(QColor c) { return c.alpha() > 0 && c.blue() > c.red() + 40 && c.blue() > c.green(); }
inline bool greyish(QColor c)
{
    return c.alpha() > 0 && std::abs(c.red() - c.green()) < 6 && std::abs(c.green() - c.blue()) < 6;
}

// Whether any pixel of the box satisfies the test.
inline bool anyIn(const QImage& image, QRect box, const std::function<bool(QColor)>& test)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.rect().contains(x, y) && test(image.pixelColor(x, y)))
                return true;
    return false;
}
