#pragma once

#include "models/enums/AssignmentStepType.h"

#include <QPointF>
#include <QSizeF>

class QPainter;

// The green target over the drum under test: in a square of the drum's size, clipped to a circle, four
// concentric discs (the target's height times 1, 3/4, 1/2 and 1/4) in translucent green, each but the
// outermost with a light green glow below it. Cymbals have their centre moved towards their bow.
class OnboardingTargetCircles
{
public:
    static constexpr int discCount = 4;

    explicit OnboardingTargetCircles(AssignmentStepType step) : step(step) {}

    // The discs' common centre in a square of that size.
    QPointF centre(QSizeF size) const;
    static double discDiameter(AssignmentStepType step, int index);

    void paint(QPainter& painter, QSizeF size) const;

private:
    AssignmentStepType step;
};
