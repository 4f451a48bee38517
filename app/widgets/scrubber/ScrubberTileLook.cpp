/*
 * Chooses fill and text colours for the strip's entries and renders an entry's shape as a shaded
 * image. The colour functions are stateless lookups: on a run `passed` is ignored, while on the
 * summary it picks the hue. shaded() draws the flat shape first, then runs that picture through
 * two inner shadows in turn.
 */
#include "ScrubberTileLook.h"

#include "utils/styles/Theme.h"
#include "widgets/elements/RenderInnerShadow.h"

#include <QPainter>

namespace ScrubberTileLook {

Colours tile(bool summary, bool selected, bool passed, int position)
{
    if (!summary)
    {
        if (selected)
            return { Theme::green, Qt::white };
        // Neighbours alternate: position 1 gets the lighter grey, positions 0 and 2 the darker.
        return { position % 2 == 1 ? QColor(0xFFF8F8F8) : QColor(0xFFC9C9C9), Theme::darkGrey };
    }
    if (passed)
        return { selected ? QColor(0xFFB59900) : QColor(0xFFC8A900), Qt::white };
    return { selected ? QColor(0xFFEA4867) : QColor(0xFFE95D78), Qt::white };
}

Colours transition(bool summary, bool selected, bool passed)
{
    if (!summary)
        return { selected ? Theme::green : QColor(0xFFEBEBEB), selected ? QColor(Qt::white) : Theme::darkGrey };
    if (passed)
        return { QColor(0xFFEBC700), Qt::white };
    return { selected ? QColor(0xFFFF6E88) : QColor(0xFFFF8DA2), Qt::white };
}

QColor selectedBorder(bool passed) { return passed ? QColor(0xFF917100) : QColor(0xFFC90027); }

QImage shaded(const QPainterPath& shape, QSize size, QColor fill, qreal ownColourOffsetY, qreal devicePixelRatio)
{
    // Sized in device pixels: 100 by 40 at ratio 2 gives 200 by 80, while the path is still drawn
    // in logical units.
    QImage picture(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the shadows read the picture.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape, fill);
    }
    RenderInnerShadow dark;
    dark.blur = 6;
    dark.color = QColor::fromRgba(0x29000000);
    dark.dy = 3;
    RenderInnerShadow glow;
    glow.blur = 6;
    glow.color = fill;
    glow.dy = ownColourOffsetY;
    QImage shadowed = dark.render(picture);
    shadowed.setDevicePixelRatio(devicePixelRatio);
    QImage result = glow.render(shadowed);
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

} // namespace ScrubberTileLook
