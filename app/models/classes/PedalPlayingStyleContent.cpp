/*
 * Maps a playing style to its localized title and its tile picture path, with hard as the fallback
 * in both.
 */
#include "PedalPlayingStyleContent.h"

#include "AppLocalizations.h"

QString PedalPlayingStyleContent::title(PedalPlayingStyle style, const AppLocalizations& texts)
{
    switch (style)
    {
    case PedalPlayingStyle::soft: return texts.softPlayingStyle();
    case PedalPlayingStyle::medium: return texts.mediumPlayingStyle();
    case PedalPlayingStyle::hard: break;
    }
    return texts.hardPlayingStyle();
}

QString PedalPlayingStyleContent::tileImage(PedalPlayingStyle style, bool selected)
{
    const char* name = style == PedalPlayingStyle::soft ? "soft" : style == PedalPlayingStyle::medium ? "medium" : "hard";
    // A selected medium gives "assets/images/hardware/pedal-medium-selected.png"; unselected, %2
    // becomes empty and the name ends in "pedal-medium.png".
    return QStringLiteral("assets/images/hardware/pedal-%1%2.png").arg(QLatin1String(name), selected ? QStringLiteral("-selected") : QString());
}
