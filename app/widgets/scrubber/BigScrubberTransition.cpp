/*
 * Shows a transition as a small bordered box that fits its text and places itself on the strip.
 * Two movements run independently: the text row's check changes the box's width through layoutRow,
 * and this class's own slide moves the left edge from fromX to toX. A change of state recolours
 * the row, starts the slide if the target place differs, and repaints.
 */
#include "BigScrubberTransition.h"

#include "BigScrubberText.h"
#include "ScrubberTileLook.h"

#include "widgets/animation/Tween.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

BigScrubberTransition::BigScrubberTransition(Midi marker, int position, bool summary, State state,
    std::function<void(const Midi&)> onTap, QWidget* parent)
    : QWidget(parent)
    , transition(marker)
    , position(position)
    , summary(summary)
    , current(state)
    , onTap(std::move(onTap))
    , slide(new Tween(moveMs, this))
{
    setObjectName(QStringLiteral("bigScrubberTransition"));
    setCursor(Qt::PointingHandCursor);
    const auto colours = ScrubberTileLook::transition(summary, state.selected, state.passed);
    row = new BigScrubberText(colours.text, marker.timeStampFormatted(), marker.noteName(), Qt::AlignLeft,
        summary && state.selected, summary, this);
    connect(row, &BigScrubberText::naturalWidthChanged, this, &BigScrubberTransition::layoutRow);
    // Both ends are equal and the slide is already at 1 before its signal is connected, so a new
    // marker stands in its place without moving there.
    fromX = toX = leftFor(position, summary, state.selected);
    slide->setValue(1);
    connect(slide, &Tween::valueChanged, this, [this](double t) { QWidget::move(QPoint(qRound(fromX + (toX - fromX) * t), 0)); });
    layoutRow();
    QWidget::move(qRound(toX), 0);
}

// The marker at position 1 stands at 478 on a run, and on the summary at 446 while selected or 456
// otherwise.
qreal BigScrubberTransition::leftFor(int position, bool summary, bool selected)
{
    const qreal a = !summary ? 178 : selected ? 146 : 156;
    return a + 300.0 * position;
}

// Runs again for each step of the check's slide. A text row 100 wide gives a box of 100 + 2 × 9 =
// 118 by 48; the border is allowed for sideways only, so the row keeps the full inner height of
// 36.
void BigScrubberTransition::layoutRow()
{
    const int inner = row->naturalWidth();
    setFixedSize(inner + 2 * (padding + border), innerHeight + 2 * padding);
    row->setGeometry(padding + border, padding, inner, innerHeight);
}

QRectF BigScrubberTransition::innerRect() const
{
    return QRectF(rect()).adjusted(padding, padding, -padding, -padding);
}

void BigScrubberTransition::setState(State state)
{
    if (state.selected == current.selected && state.passed == current.passed)
        return;
    current = state;
    const auto colours = ScrubberTileLook::transition(summary, state.selected, state.passed);
    row->setLook(colours.text, summary && state.selected);
    const qreal target = leftFor(position, summary, state.selected);
    // Compared with the target rather than the present place, so a slide already heading there is
    // not restarted. On a run the selection does not alter the place, so nothing slides.
    if (target != toX)
    {
        // Starting from where the marker stands now lets it turn round in mid-slide without a
        // jump. Both ends must be set before the slide is reset, because its handler reads them.
        fromX = pos().x();
        toX = target;
        slide->setValue(0);
        slide->forward();
    }
    update();
}

QColor BigScrubberTransition::fillColour() const
{
    return ScrubberTileLook::transition(summary, current.selected, current.passed).fill;
}

QColor BigScrubberTransition::borderColour() const
{
    // The transparent colour tells paintEvent to draw no border.
    return summary && current.selected ? ScrubberTileLook::selectedBorder(current.passed) : QColor(Qt::transparent);
}

void BigScrubberTransition::tap()
{
    if (onTap)
        onTap(transition);
}

void BigScrubberTransition::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = innerRect();
    const QRectF inside = outer.adjusted(border, border, -border, -border);
    const QColor fill = fillColour();
    const qreal ratio = devicePixelRatioF();
    // The width is part of the key, so the image is shaded anew as the check's slide changes the
    // box.
    const QString key = QStringLiteral("%1/%2x%3/%4").arg(fill.rgba()).arg(inside.width()).arg(inside.height()).arg(ratio);
    if (key != shadedKey)
    {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(QPointF(0, 0), inside.size()), 4, 4);
        shadedInner = ScrubberTileLook::shaded(shape, inside.size().toSize(), fill, -6, ratio);
        shadedKey = key;
    }
    painter.drawImage(inside.topLeft(), shadedInner);
    const QColor edge = borderColour();
    if (edge.alpha() > 0)
    {
        painter.setPen(QPen(edge, border));
        painter.setBrush(Qt::NoBrush);
        // A pen paints half its width on either side of the path, so the path moves in by 1.5 to
        // keep the border of 3 inside the box.
        painter.drawRoundedRect(outer.adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0), 8, 8);
    }
}

void BigScrubberTransition::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}
