#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

// A line too long for its box in a language with long words is set smaller, in half-point steps down to
// `smallest` times its size, before anything cuts it.
inline QFont shrunkToFit(QFont font, const QString& text, qreal width, qreal smallest = 0.8)
{
    const bool pixels = font.pixelSize() > 0;
    const qreal full = pixels ? font.pixelSize() : font.pointSizeF();
    for (qreal size = full; size >= full * smallest; size -= 0.5)
    {
        if (pixels)
            font.setPixelSize(qRound(size));
        else
            font.setPointSizeF(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}
