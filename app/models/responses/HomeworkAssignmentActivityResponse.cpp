/*
 * Reads the assigned part through its own type and the figures beside it, all of them required.
 * The raw playtime stays in the record and is turned into text only on request.
 */
#include "HomeworkAssignmentActivityResponse.h"

#include "models/classes/ActivityTexts.h"
#include "utils/JsonReader.h"

HomeworkAssignmentActivityResponse HomeworkAssignmentActivityResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "HomeworkAssignmentActivityResponse");
    HomeworkAssignmentActivityResponse activity;
    activity.assignment = HomeworkAssignmentResponse::fromJson(reader.required("assignment"));
    activity.playtime = reader.requiredInt("playtime");
    activity.timingAccuracy = reader.requiredNumber("timingAccuracy");
    activity.dynamicConsistency = reader.requiredNumber("dynamicConsistency");
    return activity;
}

LocalizedText HomeworkAssignmentActivityResponse::playingTimeFormatted() const
{
    // Uses the classroom wording, where the profile summary calls a different formatter.
    return ActivityTexts::classroomPlayingTime(playtime);
}
