#pragma once

#include <QColor>
#include <QPainter>
#include <QSizeF>

// The cross on the decline control of a follow-request row: two thin blue diagonals, 6 points in from each
// corner.
class DeclinePainter
{
public:
    static inline const QColor colour { 0, 127, 213 };
    static constexpr qreal strokeWidth = 1;
    static constexpr qreal inset = 6;

    void paint(QPainter& painter, QSizeF size) const;
};
