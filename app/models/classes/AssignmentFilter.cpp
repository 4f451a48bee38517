/*
 * Narrows the course list in two stages, first by the segment's word in the name and then by the
 * selected tags. It works on copies, so the caller's courses keep their full chapter lists.
 */
#include "AssignmentFilter.h"

#include <algorithm>

namespace AssignmentFilter {

namespace {

// The segment is read from the name alone, so renaming a course can move it to another segment,
// and a name holding two segment words shows up under both.
bool inSegment(const CourseAssignmentResponse& course, AssignmentDifficulty segment)
{
    if (course.name.contains(assignmentDifficultyWord(segment), Qt::CaseSensitive))
        return true;
    return segment == AssignmentDifficulty::beginner && course.name.contains(QStringLiteral("Started"), Qt::CaseSensitive);
}

bool holdsAny(const std::vector<qint64>& tags, const std::vector<qint64>& wanted)
{
    return std::any_of(tags.begin(), tags.end(), [&](qint64 tag) { return std::find(wanted.begin(), wanted.end(), tag) != wanted.end(); });
}

} // namespace

std::vector<CourseAssignmentResponse> filter(const std::vector<CourseAssignmentResponse>& courses, AssignmentDifficulty segment,
    const std::vector<qint64>& selectedTagIds)
{
    std::vector<CourseAssignmentResponse> shown;
    for (const CourseAssignmentResponse& course : courses)
    {
        if (!inSegment(course, segment))
            continue;
        // Without selected tags the course passes unchanged: its chapters keep their given order,
        // and even a course with no chapters stays.
        if (selectedTagIds.empty())
        {
            shown.push_back(course);
            continue;
        }
        CourseAssignmentResponse kept = course;
        kept.chapters.clear();
        for (const ChapterAssignmentResponse& chapter : course.chapters)
            if (holdsAny(chapter.basicTags, selectedTagIds) || holdsAny(chapter.moderateTags, selectedTagIds)
                || holdsAny(chapter.challengingTags, selectedTagIds))
                kept.chapters.push_back(chapter);
        if (kept.chapters.empty())
            continue;
        // The stable sort leaves chapters with the same level in the order they came in.
        std::stable_sort(kept.chapters.begin(), kept.chapters.end(),
            [](const ChapterAssignmentResponse& a, const ChapterAssignmentResponse& b) { return a.level < b.level; });
        shown.push_back(std::move(kept));
    }
    return shown;
}

} // namespace AssignmentFilter
