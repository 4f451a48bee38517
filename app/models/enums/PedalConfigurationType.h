#pragma once

#include <QString>

class AppLocalizations;

// The foot-pedal settings that have an explanation.
enum class PedalConfigurationType
{
    heelPosition,
    pedalPlayingStyle,
    doubleHitPrevention,
};

namespace PedalConfigurationTypeContext {

QString title(PedalConfigurationType type, const AppLocalizations& texts);
QString description(PedalConfigurationType type, const AppLocalizations& texts);

} // namespace PedalConfigurationTypeContext
