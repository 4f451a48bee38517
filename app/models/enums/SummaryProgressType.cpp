/*
 * Gives a series of the progress panel its colour, its catalogue title and a fixed log text, each
 * chosen by one test for timingAccuracy.
 */
#include "SummaryProgressType.h"

#include "utils/AppLocalization.h"

namespace SummaryProgressContent {

QColor colour(SummaryProgressType type)
{
    // The hexadecimal value packs red 47, green 132 and blue 0 below its top byte; both
    // constructors yield an opaque colour.
    return type == SummaryProgressType::timingAccuracy ? QColor(0xFF2F8400) : QColor(0, 127, 213);
}

QString title(SummaryProgressType type)
{
    const AppLocalizations& texts = AppLocalization::instance();
    return type == SummaryProgressType::timingAccuracy ? texts.timingAccuracyTitle() : texts.dynamicConsistencyTitle();
}

QString debugText(SummaryProgressType type)
{
    return type == SummaryProgressType::timingAccuracy ? QStringLiteral("SummaryProgressType.timingAccuracy")
                                                        : QStringLiteral("SummaryProgressType.dynamicConsistency");
}

} // namespace SummaryProgressContent
