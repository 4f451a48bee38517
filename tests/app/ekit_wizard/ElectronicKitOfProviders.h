#pragma once

#include "models/provider/ElectronicDrumKitModel.h"
#include "models/provider/Providers.h"

// The electronic kit model the installed providers hold.
inline ElectronicDrumKitModel& electronicKit()
{
    return static_cast<ElectronicDrumKitModel&>(Providers::shared().read<ElectronicDrumKitTarget>());
}
