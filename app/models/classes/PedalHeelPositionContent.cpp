/*
 * Picks the localized heel name; a position other than up gives heel down.
 */
#include "PedalHeelPositionContent.h"

#include "AppLocalizations.h"

QString PedalHeelPositionContent::title(PedalHeelPosition position, const AppLocalizations& texts)
{
    return position == PedalHeelPosition::up ? texts.heelUp() : texts.heelDown();
}
