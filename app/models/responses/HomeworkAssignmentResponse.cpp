/*
 * Reads one assigned chapter part, in which every key is required. The ids kept here later serve
 * to build the cover address, so no address is read from the answer.
 */
#include "HomeworkAssignmentResponse.h"

#include "services/api/ApiPaths.h"
#include "utils/JsonReader.h"

HomeworkAssignmentResponse HomeworkAssignmentResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "HomeworkAssignmentResponse");
    HomeworkAssignmentResponse assignment;
    assignment.chapterPartId = reader.requiredInt("chapterPartId");
    assignment.courseId = reader.requiredInt("courseId");
    assignment.chapterId = reader.requiredInt("chapterId");
    assignment.songTitle = reader.requiredString("songTitle");
    assignment.courseName = reader.requiredString("courseName");
    assignment.chapterLevel = reader.requiredInt("chapterLevel");
    assignment.difficulty = reader.requiredString("difficulty");
    return assignment;
}

QUrl HomeworkAssignmentResponse::coverArt() const
{
    // Built anew on each call and not stored, so a kept record follows a change of server.
    return ApiPaths::albumArt(courseId, chapterId);
}
