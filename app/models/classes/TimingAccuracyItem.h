#pragma once

#include <QDateTime>

// The timing accuracy of one interval as the server sends it (0 to 1, unchecked).
struct TimingAccuracyItem
{
    double value = 0;
    QDateTime date;
};
