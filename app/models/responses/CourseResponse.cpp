#include "CourseResponse.h"

#include "utils/JsonReader.h"
#include "utils/JsonWriter.h"

namespace {

using Json = nlohmann::ordered_json;

using JsonWriter::orNull;

LoopContent loopFromJson(const Json& json)
{
    const JsonReader reader(json, "PartLoopResponse");
    LoopContent loop;
    loop.id = static_cast<int>(reader.requiredInt("id"));
    loop.note = static_cast<int>(reader.requiredInt("note"));
    loop.velocity = static_cast<int>(reader.requiredInt("velocity"));
    loop.completed = reader.requiredBool("completed");
    for (const qint64 id : reader.requiredIntList("skillTagIds"))
        loop.skillTagIds.push_back(static_cast<int>(id));
    return loop;
}

Json loopToJson(const LoopContent& loop)
{
    return { { "id", loop.id }, { "note", loop.note }, { "velocity", loop.velocity }, { "completed", loop.completed },
        { "skillTagIds", loop.skillTagIds } };
}

ChapterPartContent partFromJson(const Json& json)
{
    const JsonReader reader(json, "ChapterPartResponse");
    ChapterPartContent part;
    part.id = static_cast<int>(reader.requiredInt("id"));
    part.difficulty = reader.requiredString("difficulty");
    part.unlocked = reader.requiredBool("unlocked");
    part.loops = reader.requiredList<LoopContent>("loops", &loopFromJson);
    return part;
}

Json partToJson(const ChapterPartContent& part)
{
    Json loops = Json::array();
    for (const LoopContent& loop : part.loops)
        loops.push_back(loopToJson(loop));
    return { { "id", part.id }, { "difficulty", part.difficulty.toStdString() }, { "unlocked", part.unlocked },
        { "loops", loops } };
}

int integer(const JsonReader& reader, const char* key)
{
    return static_cast<int>(reader.requiredInt(key));
}

} // namespace

CourseContent CourseResponse::fromJson(const Json& json)
{
    const JsonReader reader(json, "CourseResponse");
    CourseContent course;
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
    course.chapters = reader.optionalList<ChapterContent>("chapters", &ChapterResponse::fromJson)
                          .value_or(std::vector<ChapterContent> {});
    return course;
}

Json CourseResponse::toJson(const CourseContent& course)
{
    Json chapters = Json::array();
    for (const ChapterContent& chapter : course.chapters)
        chapters.push_back(ChapterResponse::toJson(chapter));
    return { { "id", course.id }, { "level", course.level }, { "title", course.title.toStdString() },
        { "description", course.description.toStdString() }, { "summary", orNull(course.summary) },
        { "chapterCount", course.chapterCount }, { "earnedTensionRods", course.earnedTensionRods },
        { "earnedDrumHeads", course.earnedDrumHeads }, { "earnedDrumKeys", course.earnedDrumKeys },
        { "news", orNull(course.news) }, { "free", orNull(course.free) },
        { "tutorial", orNull(course.tutorial) }, { "chapters", chapters } };
}

ChapterContent ChapterResponse::fromJson(const Json& json)
{
    const JsonReader reader(json, "ChapterResponse");
    ChapterContent chapter;
    chapter.id = integer(reader, "id");
    chapter.level = integer(reader, "level");
    chapter.title = reader.requiredString("title");
    chapter.description = reader.requiredString("description");
    chapter.bpms = reader.requiredString("bpms");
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
    chapter.basicStudentUnlocked = reader.optionalBool("basicStudentUnlocked");
    chapter.moderateStudentUnlocked = reader.optionalBool("moderateStudentUnlocked");
    chapter.challengingStudentUnlocked = reader.optionalBool("challengingStudentUnlocked");
    chapter.parts = reader.optionalList<ChapterPartContent>("parts", &partFromJson);
    return chapter;
}

Json ChapterResponse::toJson(const ChapterContent& chapter)
{
    Json signatures = Json::array();
    for (const QString& signature : chapter.timeSignatures)
        signatures.push_back(signature.toStdString());
    Json parts = nullptr;
    if (chapter.parts)
    {
        parts = Json::array();
        for (const ChapterPartContent& part : *chapter.parts)
            parts.push_back(partToJson(part));
    }
    return { { "id", chapter.id }, { "level", chapter.level }, { "title", chapter.title.toStdString() },
        { "description", chapter.description.toStdString() }, { "bpms", chapter.bpms.toStdString() },
        { "bpm", chapter.bpm }, { "songTitle", chapter.songTitle.toStdString() }, { "timeSignatures", signatures },
        { "artist", chapter.artist.toStdString() }, { "hasVocals", chapter.hasVocals },
        { "hasInstrumentals", chapter.hasInstrumentals }, { "hasAlbumArt", chapter.hasAlbumArt },
        { "earnedBasicTensionRods", chapter.earnedBasicTensionRods },
        { "earnedModerateTensionRods", chapter.earnedModerateTensionRods }, { "drumHead", chapter.drumHead },
        { "basicStudentUnlocked", orNull(chapter.basicStudentUnlocked) },
        { "moderateStudentUnlocked", orNull(chapter.moderateStudentUnlocked) },
        { "challengingStudentUnlocked", orNull(chapter.challengingStudentUnlocked) }, { "parts", parts } };
}

TooltipContent TooltipResponse::fromJson(const Json& json)
{
    const JsonReader reader(json, "TooltipResponse");
    return { integer(reader, "id"), reader.requiredString("text"), reader.requiredString("sampleFile") };
}

Json TooltipResponse::toJson(const TooltipContent& tooltip)
{
    return { { "id", tooltip.id }, { "text", tooltip.text.toStdString() }, { "sampleFile", tooltip.sampleFile.toStdString() } };
}
