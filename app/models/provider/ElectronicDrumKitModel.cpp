/*
 * Keeps the latest kit match and, when a MIDI name comes with it, builds the server's connection
 * report from both.
 */
#include "ElectronicDrumKitModel.h"

#include "models/requests/DrumKitConnectRequest.h"

ElectronicDrumKitModel::ElectronicDrumKitModel(DeviceServices services) : services(std::move(services)) {}

void ElectronicDrumKitModel::updateMatch(const std::optional<DeviceName>& match, const std::optional<QString>& deviceName)
{
    matched = match;
    if (deviceName)
        drumKitConnected(match, *deviceName);
    emit changed();
}

void ElectronicDrumKitModel::drumKitConnected(const std::optional<DeviceName>& match, const QString& deviceName)
{
    DrumKitConnectRequest request;
    // Without a match the two preset fields keep their defaults, and the report still goes out
    // with the MIDI name.
    if (match)
    {
        request.deviceName = match->deviceName;
        request.manufacturerName = match->manufacturerName;
    }
    request.midiDeviceName = deviceName;
    services.reportConnectedDrumKit(request);
}
