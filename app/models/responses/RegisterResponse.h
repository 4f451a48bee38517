/*
 * Holds the registered address and whether it is verified; both keys are required and read in
 * member order.
 */
#pragma once

#include "utils/JsonReader.h"

// Answer of the registration.
struct RegisterResponse
{
    QString email;
    bool verified = false;

    static RegisterResponse fromJson(const nlohmann::ordered_json& json)
    {
        const JsonReader reader(json, "RegisterResponse");
        return { reader.requiredString("email"), reader.requiredBool("verified") };
    }
};
