/*
 * Maps a run's mode to its catalogue title; tutorial breaks out and shares the final return with
 * out-of-range values.
 */
#include "PlayAlongMode.h"

#include "AppLocalizations.h"

QString playAlongModeFullName(PlayAlongMode mode, const AppLocalizations& texts)
{
    switch (mode)
    {
    case PlayAlongMode::performance: return texts.performanceModeTitle();
    case PlayAlongMode::practice: return texts.freePracticeModeName();
    case PlayAlongMode::tutorial: break;
    }
    return texts.tutorialTitle();
}
