#pragma once

#include "SettingsRow.h"
#include "models/database/User.h"

#include <optional>
#include <vector>

// The entries of the settings page for a user (none while signed out) and whether the account is a staff
// one. Account rows and the privacy switch need a verified account.
namespace SettingsRows {

std::vector<SettingsRow> forUser(const std::optional<User>& user, bool staff);
bool isVerified(const std::optional<User>& user);

} // namespace SettingsRows
