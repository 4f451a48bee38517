#pragma once

#include "models/enums/AssignmentStepType.h"

#include <QPointF>
#include <QString>

#include <optional>

// Where each drum of the guided hit test lies on its top-down kit (a 944 × 945 scene), the note that names it
// on the page, its English name in the texts, and the drum that follows it.
struct AssignmentStepPlacement
{
    static constexpr double sceneWidth = 944;
    static constexpr double sceneHeight = 945;
    // The left edge every drum is learnt at: the scene moves by this minus the drum's left.
    static constexpr double learningLeft = 388;

    QPointF position;
    double size = 0;
    int note = 0;
    const char* englishName = "";
    std::optional<AssignmentStepType> next;

    static const AssignmentStepPlacement& of(AssignmentStepType step);
    QPointF centre() const { return position + QPointF(size / 2, size / 2); }
    static QString name(std::optional<AssignmentStepType> step);
};
