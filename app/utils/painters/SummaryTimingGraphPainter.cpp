/*
 * Draws the timing bars with a count above and a name below each. nameLayout() settles one font
 * and height for the names first, because track() takes what height is left after counts, names
 * and margins. barSpan() and labelCentre() divide the width by the same count, so texts and bars
 * stay together. paint() finds the largest count, then fills each rounded track in proportion to
 * it.
 */
#include "SummaryTimingGraphPainter.h"

#include "models/enums/SummaryTimingAccuracyTypeExtension.h"
#include "utils/styles/Theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor trackColour(0xFFEBEBEB);
constexpr qreal trackRadius = 10;

TextStyle countStyle() { return Theme::text(Theme::TextRole::bodyMedium).heavier(); }
TextStyle nameStyle()
{
    const TextStyle body = Theme::text(Theme::TextRole::bodyMedium);
    return body.withSize(body.size - 3);
}
qreal countHeight() { return QFontMetricsF(countStyle().font()).height(); }

constexpr int oneLine = Qt::AlignHCenter | Qt::AlignTop;
constexpr int wrapped = oneLine | Qt::TextWordWrap;
constexpr qreal gapBetweenNames = 2;
constexpr int shrinkBeforeWrapping = 2;
constexpr int smallestNamePixels = 8;

QRectF nameBox(const QFont& font, const QString& name, qreal width, int flags)
{
    // The height of 10000 leaves wrapped text room to grow, so the result is limited by the width
    // alone.
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 10000), flags, name);
}

} // namespace

std::pair<qreal, qreal> SummaryTimingGraphPainter::barSpan(int index, int count, qreal canvasWidth, qreal sidePadding)
{
    const qreal w = canvasWidth - 2 * sidePadding;
    if (count == 5)
    {
        // Five bars take three quarters of their share less 7.5: at w = 400 each is 52.5 wide, and
        // the first starts 10.5 after the padding.
        const qreal width = 0.75 * w / 5 - 7.5;
        const qreal left = index * w / 5 + 1.5 * index + sidePadding + width / 5;
        return { left, width };
    }
    // Three bars at w = 300 are 100 - 4.5 = 95.5 wide and start at 0, 101.5 and 203 plus the
    // padding. The count must not be 0.
    const qreal width = w / count - 1.5 * count;
    return { index * w / count + 1.5 * index + sidePadding, width };
}

qreal SummaryTimingGraphPainter::labelCentre(int index, int count, qreal canvasWidth, qreal sidePadding)
{
    const qreal w = canvasWidth - 2 * sidePadding;
    // Follows the bars' 1.5 steps and stays near their middles: for three bars at w = 300 the
    // first centre is 48, the bar's own middle 47.75.
    return (index + 0.5) / count * w + 1.5 * index - count + 1 + sidePadding;
}

qreal SummaryTimingGraphPainter::fillHeight(int value, int largest, qreal trackHeight, double t)
{
    // A largest count of 0 would divide by 0; rows without hits stay empty.
    if (value == 0 || largest == 0)
        return 0;
    // With value 6, largest 12, a track of 200 and t = 1 this gives 75, half of the 150 that the
    // largest reaches.
    return double(value) / largest * trackHeight * 0.75 * t;
}

SummaryTimingGraphPainter::NameLayout SummaryTimingGraphPainter::nameLayout(qreal canvasWidth) const
{
    NameLayout layout;
    const QFont normal = nameStyle().font();
    const int n = std::max(1, int(items.size()));
    // The floor of 1 keeps the slot positive on a very narrow canvas.
    layout.slotWidth = std::max<qreal>((canvasWidth - 2 * sidePadding) / n - gapBetweenNames, 1);
    const auto widest = [&](const QFont& font, int flags) {
        qreal width = 0;
        for (const SummaryTimingAccuracyItem& item : items)
            width = std::max(width, nameBox(font, SummaryTimingAccuracyTypeExtension::name(item.type), layout.slotWidth, flags).width());
        return width;
    };
    // One line, a little smaller if need be; else wrapped (a word of its own, or one that does not fit, set smaller).
    layout.font = normal;
    layout.flags = oneLine;
    // Shrinks by at most 2 pixels. The comparison needs a style font sized in pixels, since Qt
    // reports a pixel size of -1 for one sized in points.
    while (widest(layout.font, layout.flags) > layout.slotWidth && layout.font.pixelSize() > normal.pixelSize() - shrinkBeforeWrapping)
        layout.font.setPixelSize(layout.font.pixelSize() - 1);
    if (widest(layout.font, layout.flags) > layout.slotWidth)
    {
        // Wrapping starts again from the normal size, as the smaller one may no longer be needed.
        // The shrinking ends at 8 pixels even if a word is still too wide.
        layout.font = normal;
        layout.flags = wrapped;
        while (widest(layout.font, layout.flags) > layout.slotWidth && layout.font.pixelSize() > smallestNamePixels)
            layout.font.setPixelSize(layout.font.pixelSize() - 1);
    }
    // Starting from one line's height gives a usable value even without items.
    layout.height = QFontMetricsF(layout.font).height();
    for (const SummaryTimingAccuracyItem& item : items)
        layout.height = std::max(layout.height,
            nameBox(layout.font, SummaryTimingAccuracyTypeExtension::name(item.type), layout.slotWidth, layout.flags).height());
    return layout;
}

QRectF SummaryTimingGraphPainter::track(int index, QSizeF size) const
{
    const qreal l = countHeight();
    // The 16 is a gap of 8 above and below the track, the 32 a margin under the names. With height
    // 300, counts 20 and names 15 high, the track is 217 high, from 28 to 245, and the names start
    // at 253.
    const qreal b = size.height() - l - nameLayout(size.width()).height - 16 - 32;
    const auto [left, width] = barSpan(index, int(items.size()), size.width(), sidePadding);
    return QRectF(left, l + 8, width, std::max<qreal>(b, 0));
}

void SummaryTimingGraphPainter::paint(QPainter& painter, QSizeF size) const
{
    const int n = int(items.size());
    // Leaves before anything divides by the number of bars.
    if (n == 0)
        return;
    int largest = 0;
    for (const SummaryTimingAccuracyItem& item : items)
        largest = std::max(largest, item.value);
    const QFont countFont = countStyle().font();
    const QFontMetricsF countMetrics(countFont);
    const NameLayout names = nameLayout(size.width());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < n; ++i)
    {
        const SummaryTimingAccuracyItem& item = items[size_t(i)];
        const qreal c = labelCentre(i, n, size.width(), sidePadding);
        const QString count = QString::number(item.value);
        painter.setFont(countFont);
        painter.setPen(countStyle().color);
        painter.drawText(QPointF(c - countMetrics.horizontalAdvance(count) / 2, countMetrics.ascent()), count);
        const QString name = SummaryTimingAccuracyTypeExtension::name(item.type);
        painter.setFont(names.font);
        painter.setPen(nameStyle().color);
        // Uses the slot width, height and flags that nameLayout() measured with, so the text wraps
        // as it was measured.
        painter.drawText(QRectF(c - names.slotWidth / 2, size.height() - names.height - 32, names.slotWidth, names.height),
            names.flags, name);

        const QRectF box = track(i, size);
        QPainterPath rounded;
        rounded.addRoundedRect(box, trackRadius, trackRadius);
        painter.fillPath(rounded, trackColour);
        const qreal f = fillHeight(item.value, largest, box.height(), t);
        if (f > 0)
        {
            QPainterPath filled;
            filled.addRect(QRectF(QPointF(box.left(), box.bottom() - f), box.bottomRight()));
            // Intersecting with the track rounds the fill's lower corners and keeps it inside when
            // t overshoots: t = 1.4 asks for 1.05 of the track for the largest count.
            painter.fillPath(rounded.intersected(filled), SummaryTimingAccuracyTypeExtension::color(item.type));
        }
    }
    painter.restore();
}
