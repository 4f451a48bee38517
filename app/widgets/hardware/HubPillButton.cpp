/*
 * Measures and paints a pill button whose label adapts to the width it gets. The size hint and the
 * paint code use the same paddings and label style, so at the hinted width the label keeps its
 * full size, and in a narrower pill it is shrunk and at last elided. Text and pressed state are
 * read afresh at each paint.
 */
#include "HubPillButton.h"

#include "utils/painters/BoxShadow.h"
#include "utils/styles/Theme.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Left free on all four sides because a widget's painting is clipped to its rectangle. sizeHint()
// adds it and paintEvent() takes it off, so the two must agree.
constexpr int shadowRoom = 4;
constexpr double iconToLabelGap = 6;
constexpr double sidePadding = 8;
constexpr double smallestLabel = 10;

TextStyle labelStyle()
{
    const TextStyle& style = Theme::text(Theme::TextRole::titleSmall);
    return style.withSize(style.size - 1);
}
} // namespace

HubPillButton::HubPillButton(QSizeF iconSize, PaintIcon icon, QWidget* parent)
    : QAbstractButton(parent), iconSize(iconSize), paintIcon(std::move(icon))
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// As wide as the icon and the label at their full size, so the bar gives a longer label the wider pill.
QSize HubPillButton::sizeHint() const
{
    const double label = QFontMetricsF(labelStyle().font()).horizontalAdvance(text());
    const double width = 2 * shadowRoom + 2 * sidePadding + iconSize.width() + iconToLabelGap + label;
    // Rounded up, as a fraction lost here would make paintEvent() shrink the label.
    return QSize(int(std::ceil(width)), pillHeight + 2 * shadowRoom);
}

// Down to a pill as wide as it is high, 56 × 56 with the shadow room.
QSize HubPillButton::minimumSizeHint() const { return QSize(2 * shadowRoom + pillHeight, pillHeight + 2 * shadowRoom); }

void HubPillButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = QRectF(rect()).adjusted(shadowRoom, shadowRoom, -shadowRoom, -shadowRoom);
    QPainterPath shape;
    shape.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    BoxShadow { QColor(0, 0, 0, isDown() ? 20 : 41), QPointF(0, 3), 6 }.paint(painter, shape);
    painter.fillPath(shape, isDown() ? QColor(0xFFEDEDED) : QColor(Qt::white));

    // A label too long for the pill is set smaller first, and cut only below the smallest size.
    const double available = std::max(0.0, pill.width() - 2 * sidePadding - iconSize.width() - iconToLabelGap);
    // From size 12, for example, it tries 11.5, 11 and so on, and stops at 10 even if the label is
    // still too wide.
    TextStyle style = labelStyle();
    while (style.size > smallestLabel && QFontMetricsF(style.font()).horizontalAdvance(text()) > available)
        style = style.withSize(style.size - 0.5);
    const QFont font = style.font();
    const QFontMetricsF metrics(font);
    const QString label = metrics.elidedText(text(), Qt::ElideRight, available);
    // Icon, gap and the label as elided are centred as one group: 24 + 6 + 70 gives 100, so the
    // icon starts 50 left of the middle.
    const double contentWidth = iconSize.width() + iconToLabelGap + metrics.horizontalAdvance(label);
    const double left = pill.center().x() - contentWidth / 2;
    if (paintIcon)
        paintIcon(painter, QRectF(QPointF(left, pill.center().y() - iconSize.height() / 2), iconSize));
    painter.setFont(font);
    painter.setPen(Theme::text(Theme::TextRole::titleSmall).color);
    painter.drawText(QRectF(left + iconSize.width() + iconToLabelGap, pill.top(), contentWidth, pill.height()),
        Qt::AlignLeft | Qt::AlignVCenter, label);
}
