#pragma once

#include "models/classes/DeviceName.h"

#include <QStringList>

#include <vector>

// The drum-module search's two levels over the stored presets: makers, then a maker's modules.
namespace ElectronicKitPresetList {

// Presets without a maker are listed under an empty one; sorted by maker + " " + model in UTF-16 code-unit
// order (capitals before small letters), equal texts keeping their order.
std::vector<DeviceName> sorted(std::vector<DeviceName> presets);
// The distinct makers, in the order they first appear.
QStringList manufacturers(const std::vector<DeviceName>& presets);
// The distinct models of one maker, in the order they first appear.
QStringList devices(const std::vector<DeviceName>& presets, const QString& manufacturer);

} // namespace ElectronicKitPresetList
