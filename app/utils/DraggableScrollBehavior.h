#pragma once

class QAbstractScrollArea;

// Lets the mouse drag a scrolling view as a finger would (with kinetic scrolling).
namespace DraggableScrollBehavior {

void apply(QAbstractScrollArea* view);

} // namespace DraggableScrollBehavior
