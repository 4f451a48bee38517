/*
 * Attaches Qt's scroller to the view's viewport, the child widget that receives the pointer input;
 * a null view is ignored.
 */
#include "DraggableScrollBehavior.h"

#include <QAbstractScrollArea>
#include <QScroller>

namespace DraggableScrollBehavior {

void apply(QAbstractScrollArea* view)
{
    if (view == nullptr)
        return;
    QScroller::grabGesture(view->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(view->viewport(), QScroller::TouchGesture);
}

} // namespace DraggableScrollBehavior
