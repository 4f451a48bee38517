/*
 * Picks the heading and the explanation of a foot-pedal setting from the catalogue the caller
 * passes in, with one switch for each text.
 */
#include "PedalConfigurationType.h"

#include "AppLocalizations.h"

QString PedalConfigurationTypeContext::title(PedalConfigurationType type, const AppLocalizations& texts)
{
    switch (type)
    {
    case PedalConfigurationType::heelPosition:
        return texts.heelPositionTitle();
    case PedalConfigurationType::pedalPlayingStyle:
        return texts.pedalPlayingStyleTitle();
    // Breaks out instead of returning, so the return after the switch serves this member and a
    // value outside the enumeration still gets a text.
    case PedalConfigurationType::doubleHitPrevention:
        break;
    }
    return texts.doubleHits();
}

QString PedalConfigurationTypeContext::description(PedalConfigurationType type, const AppLocalizations& texts)
{
    switch (type)
    {
    case PedalConfigurationType::heelPosition:
        return texts.heelPositionDescription();
    case PedalConfigurationType::pedalPlayingStyle:
        return texts.pedalPlayingStyleDescription();
    case PedalConfigurationType::doubleHitPrevention:
        break;
    }
    return texts.doubleHitDescription();
}
