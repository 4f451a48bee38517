/*
 * Draws a radio mark and its title from the state the owner sets with setOn(). Clicking leaves the
 * mark as it is until then.
 */
#include "RadioOption.h"

#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int markSide = 20;
constexpr int gap = 4;

QString markPath(bool on)
{
    return on ? QStringLiteral("assets/images/account/radio-button-on.png") : QStringLiteral("assets/images/account/radio-button-off.png");
}
} // namespace

RadioOption::RadioOption(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Both sizeHint() and the painter take the widget's font, so the measured width fits the drawn
    // title.
    setFont(Theme::text(Theme::TextRole::bodyMedium).font());
}

void RadioOption::setOn(bool on)
{
    if (on == marked)
        return;
    marked = on;
    update();
}

QSize RadioOption::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The taller of mark and text plus 4 above and 4 below: a text height of 17 gives 20 + 8 = 28.
    return QSize(markSide + gap + metrics.horizontalAdvance(text()), std::max(markSide, metrics.height()) + 8);
}

void RadioOption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap mark = AssetPath::pixmap(markPath(marked), devicePixelRatioF());
    // Dividing by 2.0 keeps the half point: a height of 29 puts the mark at 4.5.
    const QRectF markBox(0, (height() - markSide) / 2.0, markSide, markSide);
    painter.drawPixmap(markBox, mark, QRectF(QPointF(0, 0), mark.size()));
    painter.setPen(Theme::text(Theme::TextRole::bodyMedium).color);
    painter.drawText(QRectF(markSide + gap, 0, width() - markSide - gap, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}
