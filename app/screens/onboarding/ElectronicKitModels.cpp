/*
 * Finds the shared models by their target type and casts them to the concrete class, giving null
 * when none is registered or it is another class.
 */
#include "ElectronicKitModels.h"

#include "models/provider/ElectronicDrumKitModel.h"
#include "models/provider/SensorsModel.h"
#include "models/provider/SharedModels.h"

SensorsModel* ElectronicKitModels::sensors() { return dynamic_cast<SensorsModel*>(SharedModels::find<SensorsTarget>()); }

ElectronicDrumKitModel* ElectronicKitModels::electronicDrumKit()
{
    return dynamic_cast<ElectronicDrumKitModel*>(SharedModels::find<ElectronicDrumKitTarget>());
}

std::optional<QString> ElectronicKitModels::firstDeviceName()
{
    const SensorsModel* model = sensors();
    // Tested before front(), which is undefined on an empty list.
    if (model == nullptr || model->items().empty())
        return std::nullopt;
    return model->items().front().displayName;
}
