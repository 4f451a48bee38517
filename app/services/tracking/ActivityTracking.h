#pragma once

#include "models/enums/TrackingPlayMode.h"
#include "models/requests/TrackingSessionDataRequest.h"

#include <QtGlobal>

#include <optional>
#include <vector>

// One open practice session: free play, a song session (one run of a chapter level) or a loop session (one
// loop of guided practice). Its entries are recorded notes until a run's hits take their place.
class ActivityTracking
{
public:
    enum class Kind
    {
        freePlay,
        song,
        loop,
    };

    ActivityTracking(Kind kind, qint64 startTimestamp) : kind(kind), startTimestamp(startTimestamp) {}

    const Kind kind;
    qint64 startTimestamp; // whole seconds since the epoch
    std::vector<TrackingSessionDataRequest> data;

    // Song sessions.
    TrackingPlayMode mode = TrackingPlayMode::freePlay;
    int chapterPartId = 0; // 0 when the caller had none
    int totalNotes = 0;
    int totalNotesHands = 0;
    int totalNotesFeet = 0;

    // Loop sessions (chapterPartId is the loop's part).
    int loopId = 0;
    std::optional<bool> completed;
};
