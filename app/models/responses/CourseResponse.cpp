/*
 * Converts course records between JSON and structs in both directions. Reading runs from the top
 * down: a course reads its chapters, a chapter its parts, and a part its loops, each through its
 * own JsonReader; writing nests the same way. Keys read with an optional call may be absent, the
 * others are demanded. A field added to a struct must be added to both its fromJson and its
 * toJson, or it is lost on the way through.
 */
#include "CourseResponse.h"

#include "utils/JsonReader.h"
#include "utils/JsonWriter.h"

namespace {

using Json = nlohmann::ordered_json;

using JsonWriter::orNull;

// Narrows the reader's integer to the int used by the structs; the cast does no range check, so
// values must fit an int.
int integer(const JsonReader& reader, const char* key)
{
    return static_cast<int>(reader.requiredInt(key));
}

} // namespace

PartLoopResponse PartLoopResponse::fromJson(const Json& json)
{
    const JsonReader reader(json, "PartLoopResponse");
    PartLoopResponse loop;
    loop.id = integer(reader, "id");
    loop.note = integer(reader, "note");
    loop.velocity = integer(reader, "velocity");
    loop.completed = reader.requiredBool("completed");
    // Copied one by one because the reader delivers 64-bit ids while the struct keeps int; the
    // order is kept.
    for (const qint64 id : reader.requiredIntList("skillTagIds"))
        loop.skillTagIds.push_back(static_cast<int>(id));
    return loop;
}

// The vector of ids becomes a JSON array directly, and an empty one becomes [].
Json PartLoopResponse::toJson() const
{
    return { { "id", id }, { "note", note }, { "velocity", velocity }, { "completed", completed },
        { "skillTagIds", skillTagIds } };
}

ChapterPartResponse ChapterPartResponse::fromJson(const Json& json)
{
    const JsonReader reader(json, "ChapterPartResponse");
    ChapterPartResponse part;
    part.id = integer(reader, "id");
    part.difficulty = reader.requiredString("difficulty");
    part.unlocked = reader.requiredBool("unlocked");
    // The list itself is required, so a part without loops is expected to carry an empty one.
    part.loops = reader.requiredList<PartLoopResponse>("loops", &PartLoopResponse::fromJson);
    return part;
}

Json ChapterPartResponse::toJson() const
{
    // Created as an array so that a part without loops writes [] and not null, matching the
    // required list in fromJson.
    Json loopsJson = Json::array();
    for (const PartLoopResponse& loop : loops)
        loopsJson.push_back(loop.toJson());
    return { { "id", id }, { "difficulty", difficulty.toStdString() }, { "unlocked", unlocked },
        { "loops", loopsJson } };
}

CourseResponse CourseResponse::fromJson(const Json& json)
{
    const JsonReader reader(json, "CourseResponse");
    CourseResponse course;
    course.id = integer(reader, "id");
    course.level = integer(reader, "level");
    course.title = reader.requiredString("title");
    course.description = reader.requiredString("description");
    course.summary = reader.optionalString("summary");
    course.chapterCount = integer(reader, "chapterCount");
    course.earnedTensionRods = integer(reader, "earnedTensionRods");
    course.earnedDrumHeads = integer(reader, "earnedDrumHeads");
    course.earnedDrumKeys = integer(reader, "earnedDrumKeys");
    course.news = reader.optionalString("news");
    course.free = reader.optionalBool("free");
    course.tutorial = reader.optionalBool("tutorial");
    // An absent list is stored as an empty vector, so afterwards "no chapters sent" and "no
    // chapters" look the same. toJson then writes [] for both.
    course.chapters = reader.optionalList<ChapterResponse>("chapters", &ChapterResponse::fromJson)
                          .value_or(std::vector<ChapterResponse> {});
    return course;
}

Json CourseResponse::toJson() const
{
    Json chaptersJson = Json::array();
    for (const ChapterResponse& chapter : chapters)
        chaptersJson.push_back(chapter.toJson());
    // The optional values go through orNull, which keeps a free or tutorial of false distinct from
    // one that was never given.
    return { { "id", id }, { "level", level }, { "title", title.toStdString() },
        { "description", description.toStdString() }, { "summary", orNull(summary) },
        { "chapterCount", chapterCount }, { "earnedTensionRods", earnedTensionRods },
        { "earnedDrumHeads", earnedDrumHeads }, { "earnedDrumKeys", earnedDrumKeys },
        { "news", orNull(news) }, { "free", orNull(free) },
        { "tutorial", orNull(tutorial) }, { "chapters", chaptersJson } };
}

ChapterResponse ChapterResponse::fromJson(const Json& json)
{
    const JsonReader reader(json, "ChapterResponse");
    ChapterResponse chapter;
    chapter.id = integer(reader, "id");
    chapter.level = integer(reader, "level");
    chapter.title = reader.requiredString("title");
    chapter.description = reader.requiredString("description");
    chapter.bpms = reader.requiredString("bpms");
    // Kept as a double, unlike the text in bpms; a value of 120 is therefore written back as
    // 120.0.
    chapter.bpm = reader.requiredNumber("bpm");
    chapter.songTitle = reader.requiredString("songTitle");
    for (const QString& signature : reader.requiredStringList("timeSignatures"))
        chapter.timeSignatures << signature;
    chapter.artist = reader.requiredString("artist");
    chapter.hasVocals = reader.requiredBool("hasVocals");
    chapter.hasInstrumentals = reader.requiredBool("hasInstrumentals");
    chapter.hasAlbumArt = reader.requiredBool("hasAlbumArt");
    chapter.earnedBasicTensionRods = integer(reader, "earnedBasicTensionRods");
    chapter.earnedModerateTensionRods = integer(reader, "earnedModerateTensionRods");
    chapter.drumHead = reader.requiredBool("drumHead");
    // The three student flags have three states: true, false and absent. Testing only the optional
    // itself would take a present false for unlocked.
    chapter.basicStudentUnlocked = reader.optionalBool("basicStudentUnlocked");
    chapter.moderateStudentUnlocked = reader.optionalBool("moderateStudentUnlocked");
    chapter.challengingStudentUnlocked = reader.optionalBool("challengingStudentUnlocked");
    // Unlike a course's chapters, the parts stay optional, so a chapter sent without parts can be
    // told from one with an empty list.
    chapter.parts = reader.optionalList<ChapterPartResponse>("parts", &ChapterPartResponse::fromJson);
    return chapter;
}

Json ChapterResponse::toJson() const
{
    Json signatures = Json::array();
    for (const QString& signature : timeSignatures)
        signatures.push_back(signature.toStdString());
    // Stays null when parts is unset and becomes an array otherwise, so both states survive
    // writing and reading: unset gives null, an empty vector gives [].
    Json partsJson = nullptr;
    if (parts)
    {
        partsJson = Json::array();
        for (const ChapterPartResponse& part : *parts)
            partsJson.push_back(part.toJson());
    }
    return { { "id", id }, { "level", level }, { "title", title.toStdString() },
        { "description", description.toStdString() }, { "bpms", bpms.toStdString() },
        { "bpm", bpm }, { "songTitle", songTitle.toStdString() }, { "timeSignatures", signatures },
        { "artist", artist.toStdString() }, { "hasVocals", hasVocals },
        { "hasInstrumentals", hasInstrumentals }, { "hasAlbumArt", hasAlbumArt },
        { "earnedBasicTensionRods", earnedBasicTensionRods },
        { "earnedModerateTensionRods", earnedModerateTensionRods }, { "drumHead", drumHead },
        { "basicStudentUnlocked", orNull(basicStudentUnlocked) },
        { "moderateStudentUnlocked", orNull(moderateStudentUnlocked) },
        { "challengingStudentUnlocked", orNull(challengingStudentUnlocked) }, { "parts", partsJson } };
}

TooltipResponse TooltipResponse::fromJson(const Json& json)
{
    const JsonReader reader(json, "TooltipResponse");
    // Filled by position, so the order must match the members id, text and sampleFile; text and
    // sampleFile are both strings, and swapping them would still compile.
    return { integer(reader, "id"), reader.requiredString("text"), reader.requiredString("sampleFile") };
}

Json TooltipResponse::toJson() const
{
    return { { "id", id }, { "text", text.toStdString() }, { "sampleFile", sampleFile.toStdString() } };
}
