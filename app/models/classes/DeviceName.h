#pragma once

#include <QString>

#include <optional>

class AppLocalizations;

// One entry of the electronic-kit preset list: a kit model by its maker, or the user's own set-up. A preset
// without a maker has no manufacturer at all, which is not the same as an empty one.
struct DeviceName
{
    std::optional<QString> manufacturerName;
    QString deviceName;
    // The assignments are the user's own set-up, not a copy of a preset.
    bool isUserSetup = false;

    // What the screens show: the user's set-up by its catalogue name, else the maker (when it has a
    // non-empty one), one blank and the model.
    QString name(const AppLocalizations& texts) const;
    QString name() const;

    bool operator==(const DeviceName&) const = default;
};
