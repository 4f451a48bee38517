/*
 * Turns the position of an info button into a bubble box as tall as the window, placed so that its
 * top edge (upper half) or bottom edge (lower half) lies near the button.
 */
#include "ActivityTooltipPlacement.h"

namespace ActivityTooltipPlacement {

TutorialPlacement::Bubble place(QPointF anchor, qreal windowHeight)
{
    const qreal H = windowHeight;
    TutorialPlacement::Bubble bubble;
    bubble.arrowOffset = anchor.x() - 4;
    // The exact middle counts as upper half. With height 800 and y = 200, the box starts at 190.
    if (anchor.y() <= H / 2)
    {
        bubble.arrow = TutorialPlacement::Arrow::up;
        bubble.box = QRectF(0, anchor.y() - 10, TutorialPlacement::columnWidth, H);
    }
    else
    {
        // Aligned to the bottom with H − y − 40 below it.
        bubble.arrow = TutorialPlacement::Arrow::down;
        // Comes to y + 40. With height 800 and y = 600 the bottom is 640, so the box starts at
        // -160 and runs partly above the window.
        const qreal bottom = H - (H - anchor.y() - 40);
        bubble.box = QRectF(0, bottom - H, TutorialPlacement::columnWidth, H);
    }
    return bubble;
}

} // namespace ActivityTooltipPlacement
