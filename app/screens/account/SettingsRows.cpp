/*
 * Decides which rows the settings page has, and in which order, from the user and the staff flag
 * alone. The result is plain data that compares by value, which lets the page tell whether its
 * rows must be rebuilt.
 */
#include "SettingsRows.h"

namespace SettingsRows {

// A missing user counts as unverified, as does any value of the field other than 1.
bool isVerified(const std::optional<User>& user) { return user.has_value() && user->verified == 1; }

// Each group must run from a top row to a bottom row. A signed-out visitor who is not staff gets
// 14 entries; a verified staff account gets all 24.
std::vector<SettingsRow> forUser(const std::optional<User>& user, bool staff)
{
    using Kind = SettingsRowKind;
    using Type = SettingsButtonType;
    const bool verified = isVerified(user);
    std::vector<SettingsRow> rows;
    const auto section = [&rows](Kind kind) { rows.push_back({ kind, std::nullopt, false }); };
    const auto row = [&rows](Kind kind, Type type, bool link = false) { rows.push_back({ kind, type, link }); };

    section(Kind::generalSection);
    if (staff)
        row(Kind::devTools, Type::top);
    // Takes over the top place when the staff row above it is absent.
    row(Kind::tutorial, staff ? Type::center : Type::top);
    row(Kind::appearance, Type::center);
    row(Kind::volumeSettings, Type::center);
    row(Kind::audioSettings, Type::center);
    row(Kind::languages, Type::center);
    row(Kind::version, Type::bottom);

    if (verified)
    {
        section(Kind::accountSection);
        row(Kind::email, Type::top);
        row(Kind::password, Type::center);
        row(Kind::deleteAccount, Type::center);
        row(Kind::logOut, Type::bottom);
    }

    section(Kind::privacySection);
    if (verified)
    {
        row(Kind::publicAccount, Type::top);
        row(Kind::sentFollowRequests, Type::center);
        row(Kind::mutedProfiles, Type::center);
        row(Kind::blockedProfiles, Type::center);
    }
    // Opens the group when the four account rows are left out.
    row(Kind::privacyPolicy, verified ? Type::center : Type::top, true);
    row(Kind::termsOfUse, Type::bottom, true);

    section(Kind::infoSection);
    row(Kind::setupHelp, Type::top, true);
    row(Kind::faq, Type::center, true);
    row(Kind::contactUs, Type::bottom);
    return rows;
}

} // namespace SettingsRows
