/*
 * Maps an activity period to its localized label.
 */
#include "ActivityType.h"

#include "utils/AppLocalization.h"

namespace ActivityTypeContent {

QString name(ActivityType type)
{
    const AppLocalizations& texts = AppLocalization::instance();
    switch (type)
    {
    case ActivityType::day:
        return texts.day();
    case ActivityType::week:
        return texts.week();
    case ActivityType::month:
        return texts.month();
    case ActivityType::year:
        return texts.year();
    }
    // Reached only by a value outside the four enumerators; it yields an empty label instead of
    // running off the end of the function.
    return {};
}

} // namespace ActivityTypeContent
