#pragma once

#include "DeviceServices.h"
#include "ElectronicDrumKitTarget.h"
#include "models/classes/DeviceName.h"

#include <optional>

// The preset matched to the connected electronic kit (or the user's own set-up), reported to the server at
// each match.
class ElectronicDrumKitModel : public ElectronicDrumKitTarget
{
    Q_OBJECT
public:
    explicit ElectronicDrumKitModel(DeviceServices services = DeviceServices());

    bool hasMatchedKit() const override { return matched.has_value(); }
    const std::optional<DeviceName>& matchedKit() const { return matched; }

    // Keeps the match; with the kit's name, reports the connection (not awaited). Notifies.
    void updateMatch(const std::optional<DeviceName>& match, const std::optional<QString>& deviceName);
    // Tells the server which preset (none without a match) the kit of that MIDI name was matched to.
    void drumKitConnected(const std::optional<DeviceName>& match, const QString& deviceName);

private:
    DeviceServices services;
    std::optional<DeviceName> matched;
};
