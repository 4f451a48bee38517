/*
 * Derives the graphs' label style from the theme and measures that font's line height for their
 * layouts.
 */
#include "SummaryGraphLabels.h"

#include <QFontMetricsF>

namespace SummaryGraphLabels {

TextStyle style()
{
    const TextStyle small = Theme::text(Theme::TextRole::bodySmall);
    return small.withSize(small.size - 2).lighter();
}

qreal height() { return QFontMetricsF(style().font()).height(); }

} // namespace SummaryGraphLabels
