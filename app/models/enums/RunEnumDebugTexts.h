#pragma once

#include "Dynamics.h"
#include "MidiVelocity.h"
#include "PlayAlongMode.h"
#include "PlaybackType.h"
#include "PracticeMode.h"
#include "SheetMusicType.h"

#include <QString>

// The run enumerations as logs show them: the enumeration's name, a point and the member
// ("PlaybackType.paused"), like timingAccuracyDebugText.
QString midiVelocityDebugText(MidiVelocity velocity);
QString playAlongModeDebugText(PlayAlongMode mode);
QString playbackTypeDebugText(PlaybackType type);
QString practiceModeDebugText(PracticeMode mode);
QString sheetMusicTypeDebugText(SheetMusicType type);
QString dynamicsDebugText(Dynamics dynamics);
