/*
 * Reads a course and its chapters in one step, handing each chapter to
 * ChapterAssignmentResponse::fromJson.
 */
#pragma once

#include "ChapterAssignmentResponse.h"
#include "utils/JsonReader.h"

// One course in the homework assignment picker.
struct CourseAssignmentResponse
{
    QString name;
    qint64 level = 0;
    std::vector<ChapterAssignmentResponse> chapters;

    static CourseAssignmentResponse fromJson(const nlohmann::ordered_json& json)
    {
        const JsonReader reader(json, "CourseAssignmentResponse");
        // Aggregate initialisation goes by position, so these values must stay in the order the
        // members are declared.
        return { reader.requiredString("name"), reader.requiredInt("level"),
            reader.requiredList<ChapterAssignmentResponse>("chapters", &ChapterAssignmentResponse::fromJson) };
    }
};
