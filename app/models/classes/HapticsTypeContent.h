#pragma once

#include "models/enums/HapticsType.h"

#include <QString>
#include <optional>

class AppLocalizations;

// The vibration levels as the haptics page cycles and labels them.
namespace HapticsTypeContent {

// off → low → medium → high → off.
HapticsType next(HapticsType type);
// The knob's label: the level's short name, upper-cased.
QString name(HapticsType type, const AppLocalizations& texts);
// The animation of a newly chosen level; none for off.
std::optional<QString> vibrationAsset(HapticsType type);
QString text(HapticsType type);

} // namespace HapticsTypeContent
