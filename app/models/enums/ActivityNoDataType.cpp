/*
 * Picks the localized title and description for a period without playtime.
 */
#include "ActivityNoDataType.h"

#include "utils/AppLocalization.h"

namespace ActivityNoDataContent {

// Any value other than noData gets the missed-streak text, so a new enumerator would take it
// silently, here and in description.
QString title(ActivityNoDataType type)
{
    const AppLocalizations& texts = AppLocalization::instance();
    return type == ActivityNoDataType::noData ? texts.activityNoDataTitle() : texts.activityMissedStreakTitle();
}

QString description(ActivityNoDataType type)
{
    const AppLocalizations& texts = AppLocalization::instance();
    return type == ActivityNoDataType::noData ? texts.activityNoDataDescription() : texts.activityMissedStreakDescription();
}

} // namespace ActivityNoDataContent
