#include "DemoCourses.h"

#include <fstream>
#include <sstream>

namespace double_server {

namespace {

const char* const difficulties[] = { "Basic", "Moderate", "Challenging" };

// The part ids of the homework catalogue: chapter 11 has 101 to 103, chapter 12 has 104 to 106, chapter 21
// has 201 to 203.
long long partIdOf(long long chapterId, long long level)
{
    return (chapterId / 10) * 100 + (chapterId % 10 - 1) * 3 + level + 1;
}

struct ChapterSeed
{
    long long id;
    long long level;
    const char* songTitle;
    const char* artist;
    Json bpm; // an integer for some chapters: the client must read it as a real
    std::vector<std::string> signatures;
    bool vocals;
};

Json chapterRecord(const ChapterSeed& seed, bool withParts)
{
    Json signatures = Json::array();
    for (const std::string& signature : seed.signatures)
        signatures.push_back(signature);
    Json chapter { { "id", seed.id }, { "level", seed.level }, { "title", std::string("Chapter ") + std::to_string(seed.level) },
        { "description", std::string("Play along with ") + seed.songTitle + "." }, { "bpms", "120" }, { "bpm", seed.bpm },
        { "songTitle", seed.songTitle }, { "timeSignatures", signatures }, { "artist", seed.artist },
        { "hasVocals", seed.vocals }, { "hasInstrumentals", true }, { "hasAlbumArt", false },
        { "earnedBasicTensionRods", seed.id == 11 ? 3 : 0 }, { "earnedModerateTensionRods", seed.id == 11 ? 1 : 0 },
        { "drumHead", seed.id == 11 } };
    if (!withParts)
        return chapter;
    Json parts = Json::array();
    for (long long level = 0; level < 3; ++level)
    {
        const long long id = partIdOf(seed.id, level);
        // Loops name their stretch by the marker's note and velocity: the intro groove and the verse groove.
        Json loops = Json::array({ { { "id", id * 10 + 1 }, { "note", 2 }, { "velocity", 100 }, { "completed", false },
                                     { "skillTagIds", Json::array({ 1 }) } },
            { { "id", id * 10 + 2 }, { "note", 5 }, { "velocity", 100 }, { "completed", level == 0 },
                { "skillTagIds", Json::array({ 1, 2 }) } } });
        parts.push_back({ { "id", id }, { "difficulty", difficulties[level] }, { "unlocked", level < 2 }, { "loops", loops } });
    }
    chapter["parts"] = parts;
    return chapter;
}

const std::vector<ChapterSeed>& chapterSeeds(long long courseId)
{
    static const std::map<long long, std::vector<ChapterSeed>> seeds {
        { 1, { { 11, 1, "Steady Beat", "The Demo Band", 120, { "4/4" }, true },
                 { 12, 2, "Backbeat Stroll", "The Demo Band", 120.0, { "4/4", "3/4" }, false } } },
        { 2, { { 21, 1, "Rolling Toms", "Practice Pad Trio", 120.0, { "4/4" }, false } } },
        { 3, { { 31, 1, "First Hits", "The Demo Band", 120.0, { "4/4" }, true } } },
    };
    static const std::vector<ChapterSeed> none;
    const auto found = seeds.find(courseId);
    return found == seeds.end() ? none : found->second;
}

Json item(long long seconds, double accuracy)
{
    return { { "freePlayTime", seconds / 2 }, { "coursesTime", seconds - seconds / 2 }, { "timingAccuracy", accuracy },
        { "dynamicConsistencyHands", 0.75 }, { "dynamicConsistencyFeet", 0.5 }, { "achievements", Json::array() },
        { "totalNotes", 120 }, { "totalNotesHands", 90 }, { "totalNotesFeet", 30 } };
}

} // namespace

DemoCourses::DemoCourses(std::string folder) : songFolder(std::move(folder))
{
    // Levels out of list order, so the client's sorting shows; course 2 leaves "free" out, course 3
    // leaves out its summary.
    content = Json::array();
    content.push_back({ { "id", 1 }, { "level", 2 }, { "title", "First Grooves" }, { "description", "Your first steady grooves." },
        { "summary", "Kick, snare and hi-hat." }, { "chapterCount", 2 }, { "earnedTensionRods", 4 }, { "earnedDrumHeads", 1 },
        { "earnedDrumKeys", 1 }, { "news", nullptr }, { "free", true }, { "tutorial", false } });
    content.push_back({ { "id", 2 }, { "level", 3 }, { "title", "Fill Workshop" }, { "description", "Fills around the toms." },
        { "summary", "Toms and crashes." }, { "chapterCount", 1 }, { "earnedTensionRods", 0 }, { "earnedDrumHeads", 0 },
        { "earnedDrumKeys", 0 }, { "news", "New fills every month." } });
    content.push_back({ { "id", 3 }, { "level", 1 }, { "title", "Welcome Tour" }, { "description", "Meet the drum kit." },
        { "chapterCount", 1 }, { "earnedTensionRods", 0 }, { "earnedDrumHeads", 0 }, { "earnedDrumKeys", 0 },
        { "free", true }, { "tutorial", true } });

    progressPoints[{ 11, 0 }] = { { { "dynamicConsistency", 0.625 }, { "timingAccuracy", 0.75 }, { "score", 72.5 }, { "timestamp", 1767225600 } },
        { { "dynamicConsistency", nullptr }, { "timingAccuracy", 0.875 }, { "score", 85.0 }, { "timestamp", 1767312000 } } };
}

Json DemoCourses::courseList() const
{
    return content;
}

std::optional<Json> DemoCourses::course(long long courseId) const
{
    for (const Json& entry : content)
    {
        if (entry["id"] != courseId)
            continue;
        Json full = entry;
        full["chapters"] = Json::array();
        for (const ChapterSeed& seed : chapterSeeds(courseId))
            full["chapters"].push_back(chapterRecord(seed, false));
        return full;
    }
    return std::nullopt;
}

std::optional<Json> DemoCourses::chapter(long long courseId, long long chapterId) const
{
    for (const ChapterSeed& seed : chapterSeeds(courseId))
        if (seed.id == chapterId)
            return chapterRecord(seed, true);
    return std::nullopt;
}

Json DemoCourses::allCourses() const
{
    Json all = Json::array();
    for (const Json& entry : content)
        all.push_back(*course(entry["id"].get<long long>()));
    return all;
}

Json DemoCourses::tooltips() const
{
    return Json::array({ { { "id", 1 }, { "text", "Hold the sticks loosely." }, { "sampleFile", "tooltips/1/sample.mp3" } },
        { { "id", 2 }, { "text", "Let the kick drum breathe." }, { "sampleFile", "tooltips/2/sample.mp3" } } });
}

Json DemoCourses::skillTags() const
{
    return Json::array({ { { "id", 1 }, { "type", "Groove" }, { "name", "Rock groove" } },
        { { "id", 2 }, { "type", "Fill" }, { "name", "Tom fill" } }, { { "id", 3 }, { "type", "Groove" }, { "name", "Shuffle" } } });
}

Json DemoCourses::electronicDrumKits() const
{
    Json presets = Json::array();
    long long id = 1;
    const std::pair<int, int> padNotes[] = { { 1, 36 }, { 2, 38 }, { 3, 42 }, { 4, 46 } };
    for (const char* device : { "Practice Kit 100", "Stage Kit 300" })
        for (const auto& [part, note] : padNotes)
            presets.push_back({ { "id", id++ }, { "deviceName", device }, { "manufacturerName", "Demo Percussion" },
                { "assignmentPartId", part }, { "midiNote", note } });
    return presets;
}

std::optional<std::string> DemoCourses::songFile(const std::string& relativePath) const
{
    if (relativePath.find("..") != std::string::npos)
        return std::nullopt;
    std::ifstream in(songFolder + relativePath, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::optional<std::pair<long long, long long>> DemoCourses::partLocation(long long partId) const
{
    for (const Json& entry : content)
        for (const ChapterSeed& seed : chapterSeeds(entry["id"].get<long long>()))
            for (long long level = 0; level < 3; ++level)
                if (partIdOf(seed.id, level) == partId)
                    return std::make_pair(seed.id, level);
    return std::nullopt;
}

Json DemoCourses::recordSession(const Json& session)
{
    sessions.push_back(session);
    Json achievements = Json::array();
    const Json& part = session["chapterPartId"];
    if (session.value("playMode", "") != "Performance" || !part.is_number_integer())
        return achievements;
    const auto location = partLocation(part.get<long long>());
    if (!location)
        return achievements;
    // The score is the share of perfect entries, as a real.
    double perfect = 0;
    const Json& data = session["data"];
    for (const Json& entry : data)
        if (entry.value("timingAccuracyType", Json()).is_string() && entry["timingAccuracyType"] == "Perfect")
            perfect += 1;
    const double score = data.empty() ? 0.0 : 100.0 * perfect / double(data.size());
    progressPoints[*location].push_back({ { "dynamicConsistency", 0.5 }, { "timingAccuracy", score / 100.0 }, { "score", score },
        { "timestamp", session.value("endTs", 0LL) } });
    achievements.push_back({ { "courseId", location->first / 10 }, { "courseTitle", "First Grooves" },
        { "chapterId", location->first }, { "chapterLevel", 1 }, { "chapterTitle", "Chapter 1" },
        { "difficulty", difficulties[location->second] }, { "type", "EarnedTensionRods" }, { "earnedTensionRods", 2 },
        { "earnedDrumKeys", 0 } });
    return achievements;
}

Json DemoCourses::progress(long long chapterId, long long level) const
{
    const auto found = progressPoints.find({ chapterId, level });
    Json list = Json::array();
    if (found != progressPoints.end())
        for (const Json& point : found->second)
            list.push_back(point);
    return list;
}

void DemoCourses::clearProgress(long long chapterId, long long level)
{
    progressPoints.erase({ chapterId, level });
}

Json DemoCourses::statistics(const std::string& period, long long start, long long end, bool detailed) const
{
    // Days answer one interval per day of the span (at most 31), months twelve.
    const long long count = period == "months" ? 12 : std::clamp((end - start) / 86400, 1LL, 31LL);
    Json intervals = Json::array();
    for (long long i = 0; i < count; ++i)
        intervals.push_back(item(600 + 60 * i, 0.5 + 0.01 * double(i)));
    Json answer { { "overall", item(3600, 0.8) }, { "intervals", intervals },
        { "streakInfo", { { "currentStreak", 2 }, { "longestStreak", 5 }, { "weekStreak", Json::array({ true, false, nullptr, true, true, nullptr, nullptr }) } } },
        { "lastPlayedCourseId", 1 } };
    if (detailed)
        answer["details"] = { { "streakNotes", 40 }, { "perfectNotes", 70 }, { "earlyNotes", 20 }, { "lateNotes", 15 },
            { "missedNotes", 10 }, { "misplayedNotes", 5 } };
    return answer;
}

Json DemoCourses::chapterTracking(long long chapterId, long long level) const
{
    (void)chapterId;
    (void)level;
    // The bare form: without details, intervals and streaks.
    return { { "latest", { { "overall", item(120, 0.7) } } }, { "best", { { "overall", item(180, 0.9) } } } };
}

Json DemoCourses::firmwareUpdates(const Json& installed)
{
    // The latest images the double knows; only those newer than the installed version are offered.
    const auto version = [&installed](const char* device, const char* kind) -> long long {
        const Json& record = installed.contains(device) ? installed[device] : Json();
        if (!record.is_object() || !record.contains(kind) || !record[kind].is_object())
            return 0;
        return record[kind].value("version", 0LL);
    };
    Json answer = Json::object();
    if (version("relay", "app") < 7)
        answer["relayApp"] = { { "version", 7 }, { "releaseNotes", "Steadier connection to the sensors." } };
    if (installed.contains("stickA") && installed["stickA"].is_object() && version("stickA", "app") < 5)
        answer["sensorApp"] = { { "version", 5 }, { "releaseNotes", "Quicker hit detection." } };
    return answer;
}

std::string DemoCourses::firmwareImage()
{
    // 48 KiB of a fixed pattern, enough for several progress reports.
    std::string image(48 * 1024, '\0');
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = char((i * 31 + 7) & 0xFF);
    return image;
}

} // namespace double_server
