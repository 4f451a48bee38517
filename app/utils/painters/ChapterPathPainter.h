#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

#include <vector>

// The dotted path from one chapter's drum head down to the next one's: down from the head's centre, across
// the row with rounded corners, and down to the next head on the other side. The share of dots up to the
// progress is gold, the rest dark grey.
class ChapterPathPainter
{
public:
    static constexpr qreal headCentre = 84; // the centre of a 168-point drum head
    static constexpr qreal dotSpacing = 7;
    static constexpr qreal dotRadius = 2;
    static inline const QColor reachedColour { 0xFFC8A900 };
    static inline const QColor openColour { 0xFF464646 };

    struct Dot
    {
        QPointF centre;
        bool reached = false;
    };

    bool leftToRight = true;
    double progress = 0; // 0 to 1

    QPainterPath path(QSizeF size) const;
    // The dots along the path: floor(length / 7), the k-th at length × k / n.
    std::vector<Dot> dots(QSizeF size) const;
    void paint(QPainter& painter, QSizeF size) const;
    // Only a new progress changes the picture.
    bool shouldRepaint(const ChapterPathPainter& old) const { return old.progress != progress; }
};
