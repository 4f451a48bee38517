#pragma once

#include "TrackingSessionDataRequest.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

// The upload body of one practice session. Every key is written, null where a value is absent; "sections"
// is always null.
struct TrackingSessionRequest
{
    qint64 startTs = 0;
    qint64 endTs = 0;
    QString playMode;
    std::optional<int> chapterPartId;
    std::optional<int> chapterPartLoopId;
    std::optional<int> totalNotes;
    std::optional<int> totalNotesHands;
    std::optional<int> totalNotesFeet;
    std::optional<int> loopCompleted; // 1 or 0, an integer and not a truth value
    std::vector<TrackingSessionDataRequest> data;

    nlohmann::ordered_json toJson() const;
};
