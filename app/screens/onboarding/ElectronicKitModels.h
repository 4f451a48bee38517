#pragma once

#include <QString>

#include <optional>

class ElectronicDrumKitModel;
class SensorsModel;

// The connected-inputs models the electronic-kit pages work with, read at each use; none where the registry
// offers none.
namespace ElectronicKitModels {

SensorsModel* sensors();
ElectronicDrumKitModel* electronicDrumKit();
// The display name of the first listed device; none while nothing is listed.
std::optional<QString> firstDeviceName();

} // namespace ElectronicKitModels
