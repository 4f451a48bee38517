/*
 * Serialises a practice session for upload: the session's toJson calls that of each entry in data
 * and embeds the results. Optional fields pass through orNull, so the set of keys is the same
 * whatever was recorded.
 */
#include "TrackingSessionRequest.h"

#include "utils/JsonWriter.h"

using JsonWriter::orNull;

nlohmann::ordered_json TrackingSessionDataRequest::toJson() const
{
    return { { "note", note }, { "time", orNull(time) }, { "velocity", orNull(velocity) },
        { "timingAccuracyType", orNull(timingAccuracyType) }, { "streak", orNull(streak) }, { "refNote", orNull(refNote) },
        { "refTime", orNull(refTime) }, { "refVelocity", orNull(refVelocity) }, { "timingAccuracy", orNull(timingAccuracy) },
        { "dynamicConsistency", orNull(dynamicConsistency) } };
}

nlohmann::ordered_json TrackingSessionRequest::toJson() const
{
    // Entries keep the order of data, and array() makes a session without entries upload []
    // instead of null.
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const TrackingSessionDataRequest& entry : data)
        entries.push_back(entry.toJson());
    // A loopCompleted of 0 is a present value and goes out as 0; null is left for a loopCompleted
    // that was not set.
    return { { "startTs", startTs }, { "endTs", endTs }, { "playMode", playMode.toStdString() },
        { "chapterPartId", orNull(chapterPartId) }, { "chapterPartLoopId", orNull(chapterPartLoopId) },
        { "totalNotes", orNull(totalNotes) }, { "totalNotesHands", orNull(totalNotesHands) },
        { "totalNotesFeet", orNull(totalNotesFeet) }, { "sections", nullptr }, { "loopCompleted", orNull(loopCompleted) },
        { "data", entries } };
}
