/*
 * Reads an activity summary in two groups: the playing figures, which must be present, and the
 * classroom figures, which may be absent. The classroom status is kept as the text received and
 * mapped to the enum on request. The two text methods hand the stored numbers to ActivityTexts.
 */
#include "ProfileActivityResponse.h"

#include "models/classes/ActivityTexts.h"
#include "utils/JsonReader.h"

ProfileActivityResponse ProfileActivityResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "ProfileActivityResponse");
    ProfileActivityResponse activity;
    activity.totalHits = reader.requiredInt("totalHits");
    activity.playingTime = reader.requiredInt("playingTime");
    activity.lastActivity = reader.requiredInt("lastActivity");
    activity.tensionRods = reader.requiredInt("tensionRods");
    activity.drumHeads = reader.requiredInt("drumHeads");
    activity.drumKeys = reader.requiredInt("drumKeys");
    activity.totalTensionRods = reader.requiredInt("totalTensionRods");
    activity.totalDrumHeads = reader.requiredInt("totalDrumHeads");
    activity.totalDrumKeys = reader.requiredInt("totalDrumKeys");
    // From here on the keys are optional and stay empty when absent, so a caller can tell "not
    // sent" from a count of 0.
    activity.classroomStatus = reader.optionalString("classroomStatus");
    activity.teacherName = reader.optionalString("teacherName");
    activity.activeStudents = reader.optionalInt("activeStudents");
    activity.invitations = reader.optionalInt("invitations");
    activity.notes = reader.optionalInt("notes");
    activity.totalAssignments = reader.optionalInt("totalAssignments");
    activity.completedAssignments = reader.optionalInt("completedAssignments");
    return activity;
}

ClassroomStatus ProfileActivityResponse::status() const
{
    // Comparing the optional directly with a text is false when it is empty, so an absent status
    // needs no check of its own and falls through to none.
    if (classroomStatus == QStringLiteral("teacher"))
        return ClassroomStatus::teacher;
    if (classroomStatus == QStringLiteral("student"))
        return ClassroomStatus::student;
    if (classroomStatus == QStringLiteral("invited"))
        return ClassroomStatus::invited;
    return ClassroomStatus::none;
}

LocalizedText ProfileActivityResponse::lastActivityString(const QDateTime& now) const
{
    // The time is passed in, so one record can give a different text later.
    return ActivityTexts::lastActivity(lastActivity, now);
}

LocalizedText ProfileActivityResponse::playingTimeFormatted() const
{
    return ActivityTexts::profilePlayingTime(playingTime);
}
