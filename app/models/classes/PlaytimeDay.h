#pragma once

#include "models/enums/PlaytimeType.h"

#include <QDateTime>

#include <vector>

struct PlaytimeEntry
{
    PlaytimeType type = PlaytimeType::freePlay;
    qint64 seconds = 0;
};

// The playtime of one interval: free play first, then courses.
struct PlaytimeDay
{
    QDateTime date;
    std::vector<PlaytimeEntry> entries;

    qint64 totalSeconds() const;
};
