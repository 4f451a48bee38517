#pragma once

#include "models/run/SummaryTimingAccuracy.h"

#include <QColor>
#include <QString>

// The timing panel's bar colour and label of each row.
namespace SummaryTimingAccuracyTypeExtension {

QColor color(SummaryTimingAccuracyType type);
QString name(SummaryTimingAccuracyType type);

} // namespace SummaryTimingAccuracyTypeExtension
