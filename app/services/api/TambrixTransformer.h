#pragma once

#include "models/responses/UserResponse.h"

#include <nlohmann/json.hpp>

// Turns the server's user record into the local user row: the JSON map of the `User` record with its
// snake_case column names, without "id" (the user store supplies it). The kit column still holds the
// server's kit id.
class TambrixTransformer
{
public:
    static nlohmann::ordered_json transformUser(const UserResponse& user);
};
