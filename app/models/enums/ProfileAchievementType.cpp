/*
 * Maps each achievements view to its title in the catalogue passed in.
 */
#include "ProfileAchievementType.h"

#include "AppLocalizations.h"

QString ProfileAchievementContent::title(ProfileAchievementType type, const AppLocalizations& texts)
{
    switch (type)
    {
    case ProfileAchievementType::tensionRods:
        return texts.tensionRods();
    case ProfileAchievementType::drumHeads:
        return texts.drumHeads();
    case ProfileAchievementType::drumKeys:
        return texts.drumKeys();
    }
    // Reached only by a value outside the three members, which gets a null string.
    return {};
}
