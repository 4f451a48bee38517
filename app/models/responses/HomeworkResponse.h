#pragma once

#include "ClassroomNoteResponse.h"
#include "HomeworkAssignmentResponse.h"

#include <optional>

// One homework of an enrolment with its assigned chapter parts.
struct HomeworkResponse
{
    qint64 id = 0;
    QDateTime createdAt;
    bool active = false;
    std::optional<ClassroomNoteResponse> note;
    std::vector<HomeworkAssignmentResponse> assignments;

    static HomeworkResponse fromJson(const nlohmann::ordered_json& json);
};
