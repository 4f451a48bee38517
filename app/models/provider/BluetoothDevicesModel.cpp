/*
 * Gathers reported devices in a pending batch and swaps it in as the found list when the announced
 * count is reached.
 */
#include "BluetoothDevicesModel.h"

#include <algorithm>

void BluetoothDevicesModel::addAll(int total, const QString& name, const QString& id, const QString& stateText)
{
    pending.push_back({ name, id, bluetoothDeviceConnectingStateOf(stateText) });
    // With a total of 3, the first two calls only add to the batch and signal nothing; the third
    // publishes it.
    if (static_cast<int>(pending.size()) < total)
        return;
    std::vector<BluetoothDevice> next;
    next.reserve(pending.size());
    for (const BluetoothDevice& device : pending)
    {
        const auto known = std::find_if(found.begin(), found.end(), [&](const auto& entry) { return entry.id == device.id; });
        if (known == found.end())
            next.push_back(device);
        else
        {
            known->updateValues(device);
            next.push_back(*known);
        }
    }
    pending.clear();
    found = std::move(next);
    emit changed();
}

void BluetoothDevicesModel::clearDevices()
{
    // Drops a half-received batch too, so its members do not count towards the next list.
    pending.clear();
    found.clear();
    emit changed();
}
