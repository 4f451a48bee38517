#pragma once

#include <QColor>
#include <QString>

// The two series of the progress panel, in the order its toggles show them.
enum class SummaryProgressType
{
    timingAccuracy,
    dynamicConsistency,
};

namespace SummaryProgressContent {

// The series' colour, everywhere in the panel.
QColor colour(SummaryProgressType type);
// The series' title from the catalogue.
QString title(SummaryProgressType type);
// "SummaryProgressType.timingAccuracy"
QString debugText(SummaryProgressType type);

} // namespace SummaryProgressContent
