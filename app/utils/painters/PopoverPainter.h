#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QSizeF>

// The chapter pop-up's panel: a rounded light box from 14 points down with a small arrow on its top edge,
// over a soft shadow. The arrow points at the chapter: x 90 for odd chapter indices, 220 for even ones.
class PopoverPainter
{
public:
    static constexpr qreal arrowHeight = 14;
    static constexpr qreal cornerRadius = 20;
    static constexpr int shadowAlpha = 40;
    static constexpr qreal shadowSigma = 6.2735;
    static inline const QColor fillColour { 0xFFF8F8F8 };

    int chapterIndex = 0;

    qreal arrowX() const { return chapterIndex % 2 != 0 ? 90 : 220; }
    QPainterPath path(QSizeF size) const;
    void paint(QPainter& painter, QSizeF size) const;
};
