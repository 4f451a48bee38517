#pragma once

#include "models/database/Assignment.h"

#include <nlohmann/json.hpp>

// One preset assignment of an electronic kit model, read into the preset row it becomes.
class ElectronicDrumKitResponse
{
public:
    static Assignment fromJson(const nlohmann::ordered_json& json);
};
