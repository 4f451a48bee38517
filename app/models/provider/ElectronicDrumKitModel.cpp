#include "ElectronicDrumKitModel.h"

#include "models/requests/DrumKitConnectRequest.h"

ElectronicDrumKitModel::ElectronicDrumKitModel(DeviceServices services) : services(std::move(services)) {}

void ElectronicDrumKitModel::updateMatch(const std::optional<DeviceName>& match, const std::optional<QString>& deviceName)
{
    matched = match;
    if (deviceName)
    {
        DrumKitConnectRequest request;
        if (match)
        {
            request.deviceName = match->deviceName;
            request.manufacturerName = match->manufacturerName;
        }
        request.midiDeviceName = *deviceName;
        services.reportConnectedDrumKit(request);
    }
    emit changed();
}
