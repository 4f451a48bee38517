#include "TabBarBottomBar.h"

#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TabBarBottomBar::TabBarBottomBar(QWidget* parent) : QWidget(parent)
{
    setObjectName("tabBarBottomBar");
    setFixedHeight(barHeight);
    setCursor(Qt::PointingHandCursor);
}

void TabBarBottomBar::setSelected(int index)
{
    if (index == selectedIndex)
        return;
    selectedIndex = index;
    update();
}

QRect TabBarBottomBar::entryRect(int index) const
{
    const int count = static_cast<int>(TabBarItemContent::all.size());
    const int left = width() * index / count;
    const int right = width() * (index + 1) / count;
    return QRect(left, 1, right - left, height() - 1);
}

void TabBarBottomBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), Theme::background);
    painter.fillRect(QRect(0, 0, width(), 1), lineColour);

    const TextStyle labelStyle = Theme::text(Theme::TextRole::bodySmall).withSize(9);
    painter.setFont(labelStyle.font());
    const QFontMetricsF metrics(painter.font());
    const qreal contentHeight = iconSize + iconGap + metrics.height();
    for (const TabBarItem item : TabBarItemContent::all)
    {
        const int index = TabBarItemContent::index(item);
        const bool isSelected = index == selectedIndex;
        const QRect entry = entryRect(index);
        const qreal top = entry.top() + (entry.height() - contentHeight) / 2;
        const QRectF iconBox(entry.center().x() - iconSize / 2.0 + 0.5, top, iconSize, iconSize);
        if (const auto path = isSelected ? TabBarItemContent::activeImage(item) : TabBarItemContent::image(item))
            painter.drawPixmap(iconBox, AssetPath::pixmap(*path, devicePixelRatioF()), QRectF());
        else
            paintProfileImage(painter, iconBox, isSelected);
        painter.setPen(isSelected ? selectedColour : unselectedColour);
        const QRectF labelBox(entry.left(), top + iconSize + iconGap, entry.width(), metrics.height());
        painter.drawText(labelBox, Qt::AlignHCenter | Qt::AlignTop, TabBarItemContent::label(item, localizations()));
    }
}

// Until the profile pages bring the user's own picture, the profile entry shows a drawn head and shoulders.
void TabBarBottomBar::paintProfileImage(QPainter& painter, const QRectF& box, bool isSelected) const
{
    const QColor colour = isSelected ? selectedColour : unselectedColour;
    painter.save();
    QPainterPath circle;
    circle.addEllipse(box.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(colour, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(circle);
    painter.setClipPath(circle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QPointF centre = box.center();
    painter.drawEllipse(QPointF(centre.x(), centre.y() - 2.5), 4.2, 4.2);
    painter.drawEllipse(QPointF(centre.x(), centre.y() + 10), 8, 7);
    painter.restore();
}

void TabBarBottomBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    for (const TabBarItem item : TabBarItemContent::all)
    {
        const int index = TabBarItemContent::index(item);
        if (entryRect(index).contains(event->position().toPoint()) && onTap)
            onTap(index);
    }
}
