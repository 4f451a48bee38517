#pragma once

#include <QColor>
#include <QPainterPath>
#include <QSizeF>

class QPainter;

// The orange speech bubble behind a tutorial text: a rounded body with a 12-deep hooked tail on its lower
// (down) or upper (up) edge, 28 in from the left end, or from the right end when flipped. The tail lies
// outside the painted size.
class HighwayBubblePainter
{
public:
    enum class Direction
    {
        down,
        up,
    };

    static constexpr double cornerRadius = 10;
    static constexpr double tailDepth = 12;
    static inline const QColor fillColor { 0xFFFF7F00 };

    HighwayBubblePainter(Direction direction, bool flipped);

    // The body and tail as one shape for a body of the given size.
    QPainterPath shape(QSizeF size) const;
    void paint(QPainter& painter, QSizeF size) const;

private:
    Direction direction;
    bool flipped;
};
