#pragma once

#include <QString>

#include <optional>

// One entry of TambrixSegmentedControl: its title and an optional asset image shown after it.
struct ControlItem
{
    QString title;
    std::optional<QString> image = std::nullopt; // resource path, e.g. ":/assets/images/…"

    bool operator==(const ControlItem&) const = default;
};
