#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QSize>

// The colours of the big strip's section tiles and transition markers, on a run and on the summary, and
// their pressed-in shading.
namespace ScrubberTileLook {

// Whether an entry of the strip is the selected one and, on the summary, whether it was passed.
struct State
{
    bool selected = false;
    bool passed = false;
};

struct Colours
{
    QColor fill;
    QColor text;
};

Colours tile(bool summary, bool selected, bool passed, int position);
Colours transition(bool summary, bool selected, bool passed);
// The border of a selected entry on the summary; none elsewhere.
QColor selectedBorder(bool passed);

// The shape filled with its colour, shaded by a dark inner shadow from above and a glow of its own colour
// from below (`ownColourOffsetY` -6 on a run, 0 on the summary).
QImage shaded(const QPainterPath& shape, QSize size, QColor fill, qreal ownColourOffsetY, qreal devicePixelRatio);

} // namespace ScrubberTileLook
