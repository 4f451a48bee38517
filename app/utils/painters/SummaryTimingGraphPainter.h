#pragma once

#include "models/run/SummaryTimingAccuracy.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>

#include <vector>

class QPainter;

// The timing panel's bars: one per row, its count above and its name below, filled from the bottom to the
// count's share of the largest count; the largest reaches three quarters of its track when t is 1 (the
// elastic animation overshoots, so the bars bounce).
class SummaryTimingGraphPainter
{
public:
    SummaryTimingGraphPainter(std::vector<SummaryTimingAccuracyItem> items, double t, qreal sidePadding)
        : items(std::move(items)), t(t), sidePadding(sidePadding)
    {
    }

    // The bar's box across the canvas: the narrower five-bar layout, or the general one.
    static std::pair<qreal, qreal> barSpan(int index, int count, qreal canvasWidth, qreal sidePadding);
    // The label's centre.
    static qreal labelCentre(int index, int count, qreal canvasWidth, qreal sidePadding);
    // The filled height of a bar of a track `trackHeight` high.
    static qreal fillHeight(int value, int largest, qreal trackHeight, double t);
    // The track's rectangle of bar `index` on a canvas.
    QRectF track(int index, QSizeF size) const;

    // The names' font, text flags and the height of their tallest, so that no two names run into each other:
    // while a name is wider than its bar's share of the canvas, every name is set a little smaller; when that
    // is not enough they wrap at their spaces (or between the characters of a script without them), and a
    // word that still does not fit sets them smaller again.
    struct NameLayout
    {
        QFont font;
        int flags = 0;
        qreal slotWidth = 0;
        qreal height = 0;
    };
    NameLayout nameLayout(qreal canvasWidth) const;

    void paint(QPainter& painter, QSizeF size) const;
    bool shouldRepaint(const SummaryTimingGraphPainter& previous) const { return previous.t != t; }

private:
    std::vector<SummaryTimingAccuracyItem> items;
    double t;
    qreal sidePadding;
};
