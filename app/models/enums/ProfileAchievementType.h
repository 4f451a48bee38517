#pragma once

#include <QString>

class AppLocalizations;

// The three views of the achievements page, in segment order.
enum class ProfileAchievementType
{
    tensionRods,
    drumHeads,
    drumKeys,
};

namespace ProfileAchievementContent {

inline constexpr ProfileAchievementType all[] = { ProfileAchievementType::tensionRods, ProfileAchievementType::drumHeads,
    ProfileAchievementType::drumKeys };

QString title(ProfileAchievementType type, const AppLocalizations& texts);

} // namespace ProfileAchievementContent
