#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Body of the user's kit choice: the kit's server id.
struct DrumKitUserUpdateRequest
{
    qint64 id = 0;

    nlohmann::ordered_json toJson() const
    {
        return {
            { "id", id },
        };
    }
};
