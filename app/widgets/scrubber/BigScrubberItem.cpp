/*
 * Paints one section tile and reports taps on it. The position among the tiles is fixed at
 * construction and decides width, text alignment, rounded corners and separator lines. A new state
 * recolours the text row and repaints, while the shaded background is kept as an image until its
 * colour, size or pixel ratio changes.
 */
#include "BigScrubberItem.h"

#include "BigScrubberText.h"
#include "ScrubberTileLook.h"

#include "utils/painters/CornerPath.h"

#include <QMouseEvent>
#include <QPainter>

BigScrubberItem::BigScrubberItem(Midi marker, int position, int count, QString letter, bool summary, State state,
    std::function<void(const Midi&)> onTap, QWidget* parent)
    : QWidget(parent)
    , section(marker)
    , position(position)
    , count(count)
    , summary(summary)
    , current(state)
    , onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("bigScrubberItem"));
    setFixedSize(widthFor(position, count), tileHeight);
    setCursor(Qt::PointingHandCursor);
    // The first tile's text sits left and the last one's right; a lone tile counts as the first.
    const Qt::Alignment alignment = position == 0 ? Qt::AlignLeft
        : position + 1 == count                   ? Qt::AlignRight
                                                  : Qt::AlignHCenter;
    const auto colours = ScrubberTileLook::tile(summary, state.selected, state.passed, position);
    row = new BigScrubberText(colours.text, marker.timeStampFormatted(), letter + QStringLiteral(" - ") + marker.noteName(),
        alignment, summary && state.selected, summary, this);
}

// Four tiles measure 220, 300, 300 and 220; a lone tile is an end and gets 220.
int BigScrubberItem::widthFor(int position, int count)
{
    return position == 0 || position + 1 == count ? endWidth : middleWidth;
}

void BigScrubberItem::setState(State state)
{
    if (state.selected == current.selected && state.passed == current.passed)
        return;
    current = state;
    const auto colours = ScrubberTileLook::tile(summary, state.selected, state.passed, position);
    row->setLook(colours.text, summary && state.selected);
    update();
}

QColor BigScrubberItem::fillColour() const
{
    return ScrubberTileLook::tile(summary, current.selected, current.passed, position).fill;
}

void BigScrubberItem::tap()
{
    if (onTap)
        onTap(section);
}

QPainterPath BigScrubberItem::shape() const
{
    // The first tile rounds its left corners and the last its right ones, so a lone tile is
    // rounded on both sides.
    return CornerPath::rounded(QRectF(rect()), CornerPath::both(position == 0, position + 1 == count, endRadius));
}

void BigScrubberItem::resizeEvent(QResizeEvent*)
{
    row->setGeometry(rect());
}

void BigScrubberItem::paintEvent(QPaintEvent*)
{
    const QColor fill = fillColour();
    const qreal ratio = devicePixelRatioF();
    // Everything that can change the shaded image goes into the key, so repaints with the same
    // look reuse it.
    const QString key = QStringLiteral("%1/%2x%3/%4").arg(fill.rgba()).arg(width()).arg(height()).arg(ratio);
    if (key != shadedKey)
    {
        shadedTile = ScrubberTileLook::shaded(shape(), size(), fill, summary ? 0 : -6, ratio);
        shadedKey = key;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QPointF(0, 0), shadedTile);
    if (!summary)
        return;
    // The clip cuts off the outer half of the selection border and keeps the drawing within the
    // rounded corners.
    painter.setClipPath(shape());
    if (current.selected)
    {
        painter.setPen(QPen(ScrubberTileLook::selectedBorder(current.passed), 6)); // half of it lies inside: 3
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape());
        return;
    }
    const bool middle = position > 0 && position + 1 < count;
    if (!middle)
        return;
    // A middle tile draws the line at its right edge, and tile 1 also the one at its left, because
    // end tiles draw none. Four tiles thus get lines on both sides of tile 1 and to the right of
    // tile 2.
    painter.fillRect(QRectF(width() - 2, 0, 2, height()), Qt::white);
    if (position == 1)
        painter.fillRect(QRectF(0, 0, 2, height()), Qt::white);
}

void BigScrubberItem::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the tile does not count as a tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}
