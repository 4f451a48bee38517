#include "TrackingSessionRequest.h"

namespace {

template <typename T>
nlohmann::ordered_json orNull(const std::optional<T>& value)
{
    if (!value)
        return nullptr;
    if constexpr (std::is_same_v<T, QString>)
        return value->toStdString();
    else
        return *value;
}

} // namespace

nlohmann::ordered_json TrackingSessionDataRequest::toJson() const
{
    return { { "note", note }, { "time", orNull(time) }, { "velocity", orNull(velocity) },
        { "timingAccuracyType", orNull(timingAccuracyType) }, { "streak", orNull(streak) }, { "refNote", orNull(refNote) },
        { "refTime", orNull(refTime) }, { "refVelocity", orNull(refVelocity) }, { "timingAccuracy", orNull(timingAccuracy) },
        { "dynamicConsistency", orNull(dynamicConsistency) } };
}

nlohmann::ordered_json TrackingSessionRequest::toJson() const
{
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const TrackingSessionDataRequest& entry : data)
        entries.push_back(entry.toJson());
    return { { "startTs", startTs }, { "endTs", endTs }, { "playMode", playMode.toStdString() },
        { "chapterPartId", orNull(chapterPartId) }, { "chapterPartLoopId", orNull(chapterPartLoopId) },
        { "totalNotes", orNull(totalNotes) }, { "totalNotesHands", orNull(totalNotesHands) },
        { "totalNotesFeet", orNull(totalNotesFeet) }, { "sections", nullptr }, { "loopCompleted", orNull(loopCompleted) },
        { "data", entries } };
}
