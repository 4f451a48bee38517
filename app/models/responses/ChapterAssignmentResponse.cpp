/*
 * Reads one chapter of the picker from JSON and derives its cover address from the two ids read. A
 * malformed record is left to JsonReader, which is given the type name for its messages.
 */
#include "ChapterAssignmentResponse.h"

#include "services/api/ApiPaths.h"
#include "utils/JsonReader.h"

ChapterAssignmentResponse ChapterAssignmentResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "ChapterAssignmentResponse");
    ChapterAssignmentResponse chapter;
    chapter.courseId = reader.requiredInt("courseId");
    chapter.chapterId = reader.requiredInt("chapterId");
    chapter.songTitle = reader.requiredString("songTitle");
    chapter.level = reader.requiredInt("level");
    chapter.basicTags = reader.requiredIntList("basicTags");
    chapter.moderateTags = reader.requiredIntList("moderateTags");
    chapter.challengingTags = reader.requiredIntList("challengingTags");
    // The tag lists are required for all three levels, but a level's id may be absent, so test the
    // id before using a level.
    chapter.basicId = reader.optionalInt("basicId");
    chapter.moderateId = reader.optionalInt("moderateId");
    chapter.challengingId = reader.optionalInt("challengingId");
    return chapter;
}

// Needs courseId and chapterId, which are both 0 until fromJson or the caller sets them.
QUrl ChapterAssignmentResponse::coverArt() const
{
    return ApiPaths::albumArt(courseId, chapterId);
}
