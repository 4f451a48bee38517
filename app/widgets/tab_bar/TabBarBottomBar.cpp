/*
 * Draws one icon and label per tab in equal slices of the width, and reports the slice under a
 * left-button release through onTap. A tap does not move the selection by itself: that happens
 * when setSelected() is called, which places the profile widgets again and repaints. Painting, hit
 * testing and the placing of the profile widgets all rest on entryRect(), so a change there moves
 * them together. The two profile widgets are children lying over the painted bar.
 */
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
    placeProfileImages();
    update();
}

void TabBarBottomBar::setProfileImages(QWidget* active, QWidget* inactive)
{
    // Neither pointer may be null, since both are dereferenced below. setParent() gives the bar
    // ownership and hides the widget, so the placing at the end is what makes one of them show.
    activeProfileImage = active;
    inactiveProfileImage = inactive;
    for (QWidget* image : { active, inactive })
    {
        image->setParent(this);
        // Taps go to the bar, which selects the tab.
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    placeProfileImages();
    update();
}

QWidget* TabBarBottomBar::shownProfileImage() const
{
    if (activeProfileImage == nullptr)
        return nullptr;
    // isVisibleTo() ignores whether the bar itself is on screen, so the answer also holds before
    // the first show.
    return activeProfileImage->isVisibleTo(this) ? activeProfileImage : inactiveProfileImage;
}

void TabBarBottomBar::resizeEvent(QResizeEvent*)
{
    placeProfileImages();
}

void TabBarBottomBar::placeProfileImages()
{
    if (activeProfileImage == nullptr)
        return;
    const int index = TabBarItemContent::index(TabBarItem::profile);
    const QPointF centre = iconBox(index).center();
    for (QWidget* image : { activeProfileImage, inactiveProfileImage })
    {
        const QSize side = image->size();
        image->move(qRound(centre.x() - side.width() / 2.0), qRound(centre.y() - side.height() / 2.0));
        // Exactly one of the two shows. With the profile tab selected the active image gives true
        // == true and the other false == true; with another tab selected both results flip.
        image->setVisible((image == activeProfileImage) == (selectedIndex == index));
    }
}

QRectF TabBarBottomBar::iconBox(int index) const
{
    const QFontMetricsF metrics(Theme::text(Theme::TextRole::bodySmall).withSize(9).font());
    const qreal contentHeight = iconSize + iconGap + metrics.height();
    const QRect entry = entryRect(index);
    const qreal top = entry.top() + (entry.height() - contentHeight) / 2;
    // QRect::center() rounds down to a whole pixel, which the half pixel makes up for: an entry 81
    // wide at 0 has its centre at 40 and its middle at 40.5.
    return QRectF(entry.center().x() - iconSize / 2.0 + 0.5, top, iconSize, iconSize);
}

QRect TabBarBottomBar::entryRect(int index) const
{
    const int count = static_cast<int>(TabBarItemContent::all.size());
    // Multiplying before dividing spreads the spare pixels and lets each entry start where the
    // last one ended. Four entries in 402 pixels would have their edges at 0, 100, 201, 301 and
    // 402.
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
    // Must stay the same sum as in iconBox(), or the label drifts away from its icon.
    const qreal contentHeight = iconSize + iconGap + metrics.height();
    for (const TabBarItem item : TabBarItemContent::all)
    {
        const int index = TabBarItemContent::index(item);
        const bool isSelected = index == selectedIndex;
        const QRect entry = entryRect(index);
        const qreal top = entry.top() + (entry.height() - contentHeight) / 2;
        const QRectF box = iconBox(index);
        if (const auto path = isSelected ? TabBarItemContent::activeImage(item) : TabBarItemContent::image(item))
            painter.drawPixmap(box, AssetPath::pixmap(*path, devicePixelRatioF()), QRectF());
        else if (activeProfileImage == nullptr)
            paintProfileImage(painter, box, isSelected);
        painter.setPen(isSelected ? selectedColour : unselectedColour);
        const QRectF labelBox(entry.left(), top + iconSize + iconGap, entry.width(), metrics.height());
        painter.drawText(labelBox, Qt::AlignHCenter | Qt::AlignTop, TabBarItemContent::label(item, localizations()));
    }
}

// Without the profile pages' picture widgets, the profile entry shows a drawn head and shoulders.
void TabBarBottomBar::paintProfileImage(QPainter& painter, const QRectF& box, bool isSelected) const
{
    const QColor colour = isSelected ? selectedColour : unselectedColour;
    painter.save();
    QPainterPath circle;
    circle.addEllipse(box.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(colour, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(circle);
    // The shoulders' ellipse reaches below the circle, so the clip cuts it off there; restore()
    // then lifts the clip before the label is drawn.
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
        // Entries start one pixel down, so a release on the dividing line selects nothing.
        if (entryRect(index).contains(event->position().toPoint()) && onTap)
            onTap(index);
    }
}
