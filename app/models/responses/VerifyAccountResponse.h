#pragma once

#include "utils/JsonReader.h"

// Answer of every code flow's first step: the verification id.
struct VerifyAccountResponse
{
    QString vid;

    static VerifyAccountResponse fromJson(const nlohmann::ordered_json& json)
    {
        return { JsonReader(json, "VerifyAccountResponse").requiredString("vid") };
    }
};
