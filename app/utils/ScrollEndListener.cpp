#include "ScrollEndListener.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

ScrollEndListener::ScrollEndListener(QAbstractScrollArea* scrollArea, std::function<void()> onEnd)
    : QObject(scrollArea), area(scrollArea), atEnd(std::move(onEnd))
{
    QScrollBar* bar = area->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &ScrollEndListener::check);
    // Queued: the content's new size settles before the position is judged, and a page applied inside the
    // callback does not re-enter it.
    connect(bar, &QScrollBar::rangeChanged, this, &ScrollEndListener::check, Qt::QueuedConnection);
}

void ScrollEndListener::check()
{
    const QScrollBar* bar = area->verticalScrollBar();
    if (bar->value() >= bar->maximum() && atEnd)
        atEnd();
}
