#pragma once

#include <QString>

class AppLocalizations;

// What a run is for: a scored performance, free or guided practice, or a song of the tutorial course.
enum class PlayAlongMode
{
    performance,
    practice,
    tutorial,
};

// The mode's name as the run's screens show it.
QString playAlongModeFullName(PlayAlongMode mode, const AppLocalizations& texts);
