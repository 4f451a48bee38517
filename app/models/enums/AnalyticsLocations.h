#pragma once

#include "models/enums/connection/UpdateErrorType.h"

// The places and kinds that travel with some analytics events as fixed texts.

// Where a drum hit came from.
enum class DrumHitLocation
{
    stick,
    foot,
    manual,
};

// Where a recording was saved from.
enum class SaveRecordingLocation
{
    saveButton,
    confirmationDialog,
};

// Which part of the application a tooltip explains.
enum class TooltipLocation
{
    courses,
    activity,
};

// The camera a recording was made with.
enum class CameraDirection
{
    front,
    back,
    external,
};
