#pragma once

#include "utils/styles/Theme.h"

// The axis and date labels of the summary graphs: the small body style, 2 points smaller and one weight
// lighter.
namespace SummaryGraphLabels {

TextStyle style();
// The laid-out height of "0" in that style.
qreal height();
// The grid lines behind the graphs.
inline const QColor gridColour{0xFFC9C9C9};

} // namespace SummaryGraphLabels
