/*
 * Adds up the seconds of the entries; without entries the total is 0.
 */
#include "PlaytimeDay.h"

qint64 PlaytimeDay::totalSeconds() const
{
    qint64 total = 0;
    for (const PlaytimeEntry& entry : entries)
        total += entry.seconds;
    return total;
}
