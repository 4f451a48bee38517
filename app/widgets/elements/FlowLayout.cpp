/*
 * One pass, arrange, does both the measuring and the placing: heightForWidth runs it without
 * moving anything, and setGeometry runs it again to place the items, so both follow the same line
 * breaks. The layout owns the items in its list until takeAt hands one out, and deletes the rest
 * when it is destroyed.
 */
#include "FlowLayout.h"

#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(int horizontal, int vertical, QWidget* parent)
    : QLayout(parent), horizontalGap(horizontal), verticalGap(vertical)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items.append(item); }

QLayoutItem* FlowLayout::itemAt(int index) const { return index >= 0 && index < items.size() ? items[index] : nullptr; }

QLayoutItem* FlowLayout::takeAt(int index) { return index >= 0 && index < items.size() ? items.takeAt(index) : nullptr; }

int FlowLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::sizeHint() const { return minimumSize(); }

QSize FlowLayout::minimumSize() const
{
    QSize size;
    // The widest and the tallest item set the minimum, since wrapping can put each item on a line
    // of its own.
    for (const QLayoutItem* item : items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : items)
    {
        if (item->isEmpty())
            continue;
        // QRect::right() is one less than left plus width, hence the + 1 below: in an area from 0
        // to a width of 100, an item at 60 that is 40 wide ends at 100 and stays on the line.
        const QSize size = item->sizeHint();
        // A line always takes its first item, however wide.
        if (x > area.x() && x + size.width() > area.right() + 1)
        {
            x = area.x();
            y += lineHeight + verticalGap;
            lineHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + horizontalGap;
        lineHeight = std::max(lineHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    return y + lineHeight - rect.y() + margins.bottom();
}
