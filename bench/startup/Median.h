#pragma once

#include <algorithm>
#include <vector>

// The middle value of a benchmark's rounds (the upper one of an even count); the rounds must not be empty.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
