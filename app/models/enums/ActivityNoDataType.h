#pragma once

#include <QString>

// Why a period shows no playtime: today has not been played yet, or an earlier period was missed.
enum class ActivityNoDataType
{
    noData,
    missed,
};

namespace ActivityNoDataContent {

QString title(ActivityNoDataType type);
QString description(ActivityNoDataType type);

} // namespace ActivityNoDataContent
