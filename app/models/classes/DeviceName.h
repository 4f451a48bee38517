#pragma once

#include <QString>

// One entry of the electronic-kit preset list: a kit model by its maker, or the user's own set-up.
struct DeviceName
{
    QString manufacturerName;
    QString deviceName;
    bool isOwnSetup = false;

    bool operator==(const DeviceName&) const = default;
};
