#pragma once

#include <QString>

// The period the activity statistics show; the order is the header's button order.
enum class ActivityType
{
    day,
    week,
    month,
    year,
};

namespace ActivityTypeContent {

// "Day", "Week", "Month", "Year" in the shown language.
QString name(ActivityType type);

} // namespace ActivityTypeContent
