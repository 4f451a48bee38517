#pragma once

#include "HomeworkAssignmentResponse.h"
#include "models/classes/LocalizedText.h"

// A student's activity on one part of the active homework.
struct HomeworkAssignmentActivityResponse
{
    HomeworkAssignmentResponse assignment;
    qint64 playtime = 0;
    double timingAccuracy = 0;
    double dynamicConsistency = 0;

    static HomeworkAssignmentActivityResponse fromJson(const nlohmann::ordered_json& json);
    LocalizedText playingTimeFormatted() const;
};
