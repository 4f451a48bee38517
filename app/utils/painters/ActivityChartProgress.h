#pragma once

#include <cmath>

// The charts repaint when the grow animation's progress moved; a progress that is not a number always
// counts as moved.
inline bool activityChartProgressChanged(double before, double now)
{
    return std::isnan(before) || std::isnan(now) || before != now;
}
