#pragma once

#include "models/enums/PedalHeelPosition.h"

#include <QString>

class AppLocalizations;

// The heel positions' names as the foot page shows them.
namespace PedalHeelPositionContent {
QString title(PedalHeelPosition position, const AppLocalizations& texts);
}
