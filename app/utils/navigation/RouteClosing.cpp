/*
 * Climbs from the widget's nearest navigator outwards and pops the first one whose current page is
 * or contains the widget.
 */
#include "RouteClosing.h"

#include "Navigator.h"

bool closeRouteHolding(QWidget* widget)
{
    for (Navigator* navigator = Navigator::of(widget); navigator != nullptr;
         navigator = navigator->parentWidget() != nullptr ? Navigator::of(navigator->parentWidget()) : nullptr)
    {
        Route* current = navigator->current();
        QWidget* page = current != nullptr ? current->page() : nullptr;
        // isAncestorOf is false for the widget itself, hence the equality test.
        if (page != nullptr && (page == widget || page->isAncestorOf(widget)))
            return navigator->pop();
    }
    return false;
}
