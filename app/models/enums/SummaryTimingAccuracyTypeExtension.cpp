/*
 * Gives each row of the timing panel its bar colour and its label; the colours are fixed here,
 * while the labels come from the shared catalogue.
 */
#include "SummaryTimingAccuracyTypeExtension.h"

#include "utils/AppLocalization.h"

namespace SummaryTimingAccuracyTypeExtension {

QColor color(SummaryTimingAccuracyType type)
{
    switch (type)
    {
    // The packed form is alpha, red, green, blue, so this is red 200, green 169, blue 0. This
    // constructor ignores the alpha byte and makes the colour opaque.
    case SummaryTimingAccuracyType::streak: return QColor(0xFFC8A900);
    case SummaryTimingAccuracyType::perfect: return QColor(0xFF00A21F);
    case SummaryTimingAccuracyType::early: return QColor(0xFFFF9D00);
    case SummaryTimingAccuracyType::late: return QColor(0xFFFF6C00);
    case SummaryTimingAccuracyType::missed: return QColor(0xFFE8002D);
    case SummaryTimingAccuracyType::misplayed: break;
    }
    // Misplayed gets a darker red than missed: red 201 against 232.
    return QColor(0xFFC90027);
}

QString name(SummaryTimingAccuracyType type)
{
    const AppLocalizations& texts = AppLocalization::instance();
    switch (type)
    {
    case SummaryTimingAccuracyType::streak: return texts.hitStreak();
    case SummaryTimingAccuracyType::perfect: return texts.hitPerfect();
    case SummaryTimingAccuracyType::early: return texts.hitEarly();
    case SummaryTimingAccuracyType::late: return texts.hitLate();
    case SummaryTimingAccuracyType::missed: return texts.hitMissed();
    case SummaryTimingAccuracyType::misplayed: break;
    }
    // Reached through the misplayed case's break, as in color, so both functions treat an
    // out-of-range value as misplayed.
    return texts.hitMisplayed();
}

} // namespace SummaryTimingAccuracyTypeExtension
