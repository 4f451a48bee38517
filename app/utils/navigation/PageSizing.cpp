#include "PageSizing.h"

#include <QWidget>

#include <algorithm>

QSize preferredPageSize(const QWidget* page, QSize cap)
{
    cap = cap.expandedTo(QSize(0, 0));
    QSize wanted = page == nullptr ? QSize() : page->sizeHint();
    if (!wanted.isValid())
        wanted = cap;
    // A page that sets its own size (a fixed or minimum size) gets it, within the cap.
    if (page != nullptr)
        wanted = wanted.expandedTo(page->minimumSize()).boundedTo(page->maximumSize());
    QSize size(std::clamp(wanted.width(), 0, cap.width()), std::clamp(wanted.height(), 0, cap.height()));
    if (page != nullptr && page->hasHeightForWidth())
    {
        const int height = std::clamp(page->heightForWidth(size.width()), page->minimumHeight(), page->maximumHeight());
        size.setHeight(std::clamp(height, 0, cap.height()));
    }
    return size;
}
