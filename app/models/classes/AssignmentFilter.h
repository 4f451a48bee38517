#pragma once

#include "models/enums/AssignmentDifficulty.h"
#include "models/responses/CourseAssignmentResponse.h"

#include <vector>

// The homework picker's course filter: the segment's word in the course name (case-sensitive; "Started"
// counts as Beginner too), then, with tags selected, only the chapters whose three tag lists hold one of
// them, sorted by chapter number. A course left without chapters is dropped.
namespace AssignmentFilter {

std::vector<CourseAssignmentResponse> filter(const std::vector<CourseAssignmentResponse>& courses, AssignmentDifficulty segment,
    const std::vector<qint64>& selectedTagIds);

} // namespace AssignmentFilter
