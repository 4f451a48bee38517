#pragma once

#include "models/enums/utils/SettingsButtonType.h"

#include <optional>

// The entries of the settings page, in the order they can appear: four section titles and the rows below them.
enum class SettingsRowKind
{
    generalSection,
    devTools,
    tutorial,
    appearance,
    volumeSettings,
    audioSettings,
    languages,
    version,
    accountSection,
    email,
    password,
    deleteAccount,
    logOut,
    privacySection,
    publicAccount,
    sentFollowRequests,
    mutedProfiles,
    blockedProfiles,
    privacyPolicy,
    termsOfUse,
    infoSection,
    setupHelp,
    faq,
    contactUs,
};

// One entry of the settings page: a section title (no type) or a row with its place in the group.
struct SettingsRow
{
    SettingsRowKind kind = SettingsRowKind::generalSection;
    std::optional<SettingsButtonType> type {};
    bool link = false;

    bool isSection() const { return !type.has_value(); }
    bool operator==(const SettingsRow&) const = default;
};
