/*
 * Measures and paints the chip and turns a left click into a selection callback. sizeHint() and
 * paintEvent() share the label font, the padding and the check mark test, so a change to one must
 * be matched in the other or the label no longer fits. A tap only reports the state asked for: the
 * class has no setter for its selection, so showing the new state takes a new chip.
 */
#include "KorvantaFilterChip.h"

#include "utils/styles/Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal horizontalPadding = 12;
constexpr qreal checkWidth = 14;

} // namespace

KorvantaFilterChip::KorvantaFilterChip(bool selected, Tag tag, OnSelected onSelected, QWidget* parent)
    : QWidget(parent), chosen(selected), skillTag(std::move(tag)), onSelected(std::move(onSelected))
{
    setObjectName(QStringLiteral("korvantaFilterChip"));
    // The parameter of the same name has already been moved from, so this-> is needed to test the
    // member.
    if (this->onSelected)
        setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont KorvantaFilterChip::labelFont() const
{
    const TextStyle body = Theme::text(Theme::TextRole::bodyMedium);
    return body.withSize(body.size - 2).font();
}

QSize KorvantaFilterChip::sizeHint() const
{
    const QFontMetricsF metrics(labelFont());
    const qreal text = metrics.horizontalAdvance(skillTag ? skillTag->name : QString());
    const qreal check = showsCheckMark() ? checkWidth + 4 : 0;
    // With a 50 wide label, a chip showing its check mark is 50 + 18 + 24 = 92 wide, and one
    // without it 74.
    return QSizeF(text + check + 2 * horizontalPadding, metrics.height() + 2 * (margin + 4)).toSize();
}

void KorvantaFilterChip::tap()
{
    // Passes the opposite of the current state, so an unselected chip reports true.
    if (onSelected)
        onSelected(skillTag, !chosen);
}

void KorvantaFilterChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset keeps the one pixel outline inside the widget instead of clipping it at
    // the edge.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The cap keeps the ends at most half circles: a body 31 high gets a radius of 15.5, and the
    // full 20 applies from a height of 40.
    const qreal radius = std::min(cornerRadius, body.height() / 2);
    if (chosen)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(selectedFill);
    }
    else
    {
        painter.setPen(QPen(outline, 1));
        painter.setBrush(Qt::white);
    }
    painter.drawRoundedRect(body, radius, radius);

    QRectF text = body.adjusted(horizontalPadding, 0, -horizontalPadding, 0);
    if (showsCheckMark())
    {
        const qreal y = body.center().y();
        QPainterPath mark;
        mark.moveTo(text.left(), y);
        mark.lineTo(text.left() + checkWidth * 0.38, y + checkWidth * 0.32);
        mark.lineTo(text.left() + checkWidth, y - checkWidth * 0.36);
        painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(mark);
        // Moves the left edge past the mark, so the label is centred in the space that remains.
        text.setLeft(text.left() + checkWidth + 4);
    }
    painter.setFont(labelFont());
    painter.setPen(chosen ? QColor(Qt::white) : outline);
    painter.drawText(text, Qt::AlignCenter, skillTag ? skillTag->name : QString());
}

void KorvantaFilterChip::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // the bounds test lets a user cancel by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}
