#pragma once

#include <QString>

// The two series of the dynamics chart: the hits' velocity dots and the rolling consistency line.
enum class SummaryDynamicConsistencyType
{
    volume,
    dynamicConsistency,
};

namespace SummaryDynamicConsistencyContent {

QString title(SummaryDynamicConsistencyType type);

} // namespace SummaryDynamicConsistencyContent
