#pragma once

#include "widgets/dialogs/TutorialPlacement.h"

#include <QPointF>

// Where the explanation bubble of a statistics card opens: below its info button in the upper half of the
// window, above it in the lower half, its arrow under or over the button.
namespace ActivityTooltipPlacement {

// anchor: the button's top-left corner in the window; windowHeight: the root view's height (0 unknown).
TutorialPlacement::Bubble place(QPointF anchor, qreal windowHeight);

} // namespace ActivityTooltipPlacement
