/*
 * Both calls climb from the widget to the nearest navigator whose current page holds it, then pop
 * that route or resend its stage a resize.
 */
#include "OwnRoute.h"

#include "Navigator.h"

#include <QCoreApplication>
#include <QResizeEvent>

namespace {

Route* routeHolding(QWidget* widget, Navigator** holder)
{
    // Navigator::of returns a navigator itself, so the climb must restart from its parent or it
    // would never end.
    for (Navigator* navigator = Navigator::of(widget); navigator != nullptr;
         navigator = navigator->parentWidget() != nullptr ? Navigator::of(navigator->parentWidget()) : nullptr)
    {
        Route* current = navigator->current();
        QWidget* page = current != nullptr ? current->page() : nullptr;
        if (page != nullptr && (page == widget || page->isAncestorOf(widget)))
        {
            *holder = navigator;
            return current;
        }
    }
    return nullptr;
}

} // namespace

bool OwnRoute::close(QWidget* widget)
{
    Navigator* navigator = nullptr;
    // False also when the route is its navigator's only one; no back-request handler is asked.
    return routeHolding(widget, &navigator) != nullptr && navigator->pop();
}

void OwnRoute::relayout(QWidget* widget)
{
    Navigator* navigator = nullptr;
    Route* route = routeHolding(widget, &navigator);
    if (route == nullptr || route->stage() == nullptr)
        return;
    // The stage places its page whenever it is resized; a resize to its own size asks for just that.
    QResizeEvent same(route->stage()->size(), route->stage()->size());
    // Delivered before sendEvent returns, so the event can live on the stack.
    QCoreApplication::sendEvent(route->stage(), &same);
}
