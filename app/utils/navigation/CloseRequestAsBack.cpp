/*
 * Filters the page's events to learn its window at the first show, then filters that window's
 * events and swallows a close while the page is on top and `shouldClose` answers false.
 */
#include "CloseRequestAsBack.h"

#include "Navigator.h"
#include "Route.h"

#include <QCloseEvent>

void CloseRequestAsBack::install(QWidget* page, std::function<bool()> shouldClose)
{
    // The page is the parent and deletes the filter, so no pointer is kept.
    new CloseRequestAsBack(page, std::move(shouldClose));
}

CloseRequestAsBack::CloseRequestAsBack(QWidget* watchedPage, std::function<bool()> decide)
    : QObject(watchedPage), page(watchedPage), shouldClose(std::move(decide))
{
    page->installEventFilter(this);
}

bool CloseRequestAsBack::onTop() const
{
    const Navigator* navigator = Navigator::of(page);
    return navigator != nullptr && navigator->current() != nullptr && navigator->current()->page() == page;
}

bool CloseRequestAsBack::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == page && event->type() == QEvent::Show && watchedWindow.isNull())
    {
        // The window is known once the page is placed in it.
        watchedWindow = page->window();
        if (watchedWindow != page)
            watchedWindow->installEventFilter(this);
    }
    // `shouldClose` stands last because it may run the page's back action, which other events must
    // not trigger.
    if (watched == watchedWindow && watched != page && event->type() == QEvent::Close && onTop() && !shouldClose())
    {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
