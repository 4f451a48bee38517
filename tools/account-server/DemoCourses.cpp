#include "DemoCourses.h"

#include <algorithm>
#include <cmath>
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
    // A teacher's openings of single levels: 1, 0 or left out (none).
    std::optional<bool> basicOpened {};
    std::optional<bool> moderateOpened {};
    std::optional<bool> challengingOpened {};
};

// The chapter descriptions: a long one with literal backslash-n pairs and tooltip words, and one that carries
// the drum-kit button marker.
std::string chapterDescription(long long chapterId, const char* songTitle)
{
    if (chapterId == 311)
        return "Fingers on the pads: the hi-hat keeps time while the snare answers on two and four.\\n"
               "Start slowly and let every hat note ring the same; a steady hand matters more than speed. Count "
               "out loud, keep the wrists loose and listen to the kick under it all. When the groove feels easy, "
               "add the open hat on the last eighth note and close it again on the next beat.";
    if (chapterId == 31)
        return "Get to know the kit first. [BUTTON] Then play along with First Hits.";
    return std::string("Play along with ") + songTitle + ".";
}

Json chapterRecord(const ChapterSeed& seed, bool withParts, const DemoCourses::Progress& progress)
{
    Json signatures = Json::array();
    for (const std::string& signature : seed.signatures)
        signatures.push_back(signature);
    Json chapter { { "id", seed.id }, { "level", seed.level }, { "title", std::string("Chapter ") + std::to_string(seed.level) },
        { "description", chapterDescription(seed.id, seed.songTitle) }, { "bpms", "120" }, { "bpm", seed.bpm },
        { "songTitle", seed.songTitle }, { "timeSignatures", signatures }, { "artist", seed.artist },
        { "hasVocals", seed.vocals }, { "hasInstrumentals", true }, { "hasAlbumArt", false },
        { "earnedBasicTensionRods", progress.rods(seed.id, 0) }, { "earnedModerateTensionRods", progress.rods(seed.id, 1) },
        { "drumHead", progress.drumHeads.count(seed.id) != 0 } };
    // Course 5 has album art and the teacher's openings.
    if (seed.id / 10 == 5)
        chapter["hasAlbumArt"] = true;
    const std::pair<const char*, std::optional<bool>> openings[] = { { "basicStudentUnlocked", seed.basicOpened },
        { "moderateStudentUnlocked", seed.moderateOpened }, { "challengingStudentUnlocked", seed.challengingOpened } };
    for (const auto& [key, opened] : openings)
        if (opened)
            chapter[key] = *opened;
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
                { "skillTagIds", seed.id == 251 ? Json::array() : Json::array({ 1, 2 }) } } });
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
        { 25, { { 251, 1, "Heavy Eighths", "Practice Pad Trio", 140.0, { "4/4" }, false } } },
        { 31, { { 311, 1, "Pad Patterns", "The Demo Band", 100.0, { "4/4" }, false } } },
        // Course 5 walks the lock rules: a finished chapter, one short of its moderate rods, one a teacher
        // opened at moderate (basic stored as 0), one without openings, one locked, one opened at challenging.
        { 5, { { 51, 1, "Open Road", "The Demo Band", 110.0, { "4/4" }, false },
                 { 52, 2, "Half Way", "The Demo Band", 112.0, { "4/4" }, false },
                 { 53, 3, "Teacher's Pick", "Practice Pad Trio", 116.0, { "4/4" }, false, false, true, std::nullopt },
                 { 54, 4, "Closed Door", "Practice Pad Trio", 120.0, { "4/4" }, false },
                 { 55, 5, "Far Away", "The Demo Band", 124.0, { "4/4", "6/8" }, false },
                 { 56, 6, "Last Stop", "The Demo Band", 128.0, { "4/4" }, false, std::nullopt, std::nullopt, true } } },
        // Course 20 plays on the jazz kit; it is not in the course list, only its chapter is fetched.
        { 20, { { 201, 1, "Brush Waltz", "Practice Pad Trio", 120.0, { "4/4" }, false } } },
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
    // Course 25 is the one the deep link opens and carries a one-character news text; course 31 is the one
    // the finger-drumming onboarding opens; course 4 has no chapters yet.
    content.push_back({ { "id", 25 }, { "level", 4 }, { "title", "Metal Basics" }, { "description", "Double kicks and fast eighths." },
        { "summary", "Kick endurance." }, { "chapterCount", 1 }, { "earnedTensionRods", 0 }, { "earnedDrumHeads", 0 },
        { "earnedDrumKeys", 0 }, { "news", "!" }, { "free", false }, { "tutorial", false } });
    content.push_back({ { "id", 31 }, { "level", 5 }, { "title", "Finger Drumming" }, { "description", "Play the kit on the pads." },
        { "summary", "Pads and keys." }, { "chapterCount", 1 }, { "earnedTensionRods", 0 }, { "earnedDrumHeads", 0 },
        { "earnedDrumKeys", 0 }, { "news", "" }, { "free", true }, { "tutorial", false } });
    content.push_back({ { "id", 4 }, { "level", 6 }, { "title", "Coming Soon" }, { "description", "Chapters on the way." },
        { "summary", "" }, { "chapterCount", 0 }, { "earnedTensionRods", 0 }, { "earnedDrumHeads", 0 }, { "earnedDrumKeys", 0 },
        { "news", "Soon" }, { "free", false }, { "tutorial", false } });

    // Course 5 is not in the course list: it is fetched by its id (the course page's tests).
    hidden.push_back({ { "id", 5 }, { "level", 7 }, { "title", "Groove Path" }, { "description", "Six grooves, one after the other." },
        { "summary", "A long path." }, { "chapterCount", 6 }, { "earnedTensionRods", 12 }, { "earnedDrumHeads", 1 },
        { "earnedDrumKeys", 0 }, { "news", nullptr }, { "free", false }, { "tutorial", false } });
    progressTotals.rodTotals[{ 51, 0 }] = 4;
    progressTotals.rodTotals[{ 51, 1 }] = 4;
    progressTotals.drumHeads.insert(51);
    progressTotals.rodTotals[{ 52, 0 }] = 3;
    progressTotals.rodTotals[{ 52, 1 }] = 1;

    // Chapter 11 starts with three basic and one moderate rod and its drum head.
    progressTotals.rodTotals[{ 11, 0 }] = 3;
    progressTotals.rodTotals[{ 11, 1 }] = 1;
    progressTotals.drumHeads.insert(11);

    progressPoints[{ 11, 0 }] = { { { "dynamicConsistency", 0.625 }, { "timingAccuracy", 0.75 }, { "score", 0.725 }, { "timestamp", 1767225600 } },
        { { "dynamicConsistency", nullptr }, { "timingAccuracy", 0.875 }, { "score", 0.85 }, { "timestamp", 1767312000 } } };
}

Json DemoCourses::courseList() const
{
    return content;
}

std::optional<Json> DemoCourses::course(long long courseId) const
{
    Json known = content;
    for (const Json& entry : hidden)
        known.push_back(entry);
    for (const Json& entry : known)
    {
        if (entry["id"] != courseId)
            continue;
        Json full = entry;
        full["chapters"] = Json::array();
        for (const ChapterSeed& seed : chapterSeeds(courseId))
            full["chapters"].push_back(chapterRecord(seed, false, progressTotals));
        return full;
    }
    return std::nullopt;
}

std::optional<Json> DemoCourses::chapter(long long courseId, long long chapterId) const
{
    for (const ChapterSeed& seed : chapterSeeds(courseId))
        if (seed.id == chapterId)
            return chapterRecord(seed, true, progressTotals);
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
    // 3 to 5 are words of the chapter descriptions; "hat" lies inside "hi-hat".
    return Json::array({ { { "id", 1 }, { "text", "Hold the sticks loosely." }, { "sampleFile", "tooltips/1/sample.mp3" } },
        { { "id", 2 }, { "text", "Let the kick drum breathe." }, { "sampleFile", "tooltips/2/sample.mp3" } },
        { { "id", 3 }, { "text", "hi-hat" }, { "sampleFile", "tooltips/3/sample.mp3" } },
        { { "id", 4 }, { "text", "hat" }, { "sampleFile", "tooltips/4/sample.mp3" } },
        { { "id", 5 }, { "text", "snare" }, { "sampleFile", "tooltips/5/sample.mp3" } } });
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
    // A preset without a maker, and one whose names hold "/" (the client encodes them as one path segment).
    for (const auto& [part, note] : padNotes)
    {
        presets.push_back({ { "id", id++ }, { "deviceName", "Pad Brick" }, { "manufacturerName", nullptr },
            { "assignmentPartId", part }, { "midiNote", note } });
        presets.push_back({ { "id", id++ }, { "deviceName", "Session 5/7" }, { "manufacturerName", "Beat/Works" },
            { "assignmentPartId", part }, { "midiNote", note } });
    }
    return presets;
}

bool DemoCourses::hasElectronicDrumKit(const std::string& manufacturer, const std::string& device) const
{
    for (const Json& preset : electronicDrumKits())
        if (preset["manufacturerName"].is_string() && preset["manufacturerName"] == manufacturer && preset["deviceName"] == device)
            return true;
    return false;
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
    Json known = content;
    for (const Json& entry : hidden)
        known.push_back(entry);
    for (const Json& entry : known)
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
    // The score is the share of perfect entries, a real from 0 to 1 like the point's other figures (the summary
    // shows the change between two scores as a percentage).
    double perfect = 0;
    const Json& data = session["data"];
    for (const Json& entry : data)
        if (entry.value("timingAccuracyType", Json()).is_string() && entry["timingAccuracyType"] == "Perfect")
            perfect += 1;
    const double score = data.empty() ? 0.0 : perfect / double(data.size());
    progressPoints[*location].push_back({ { "dynamicConsistency", 0.5 }, { "timingAccuracy", score }, { "score", score },
        { "timestamp", session.value("endTs", 0LL) } });

    // The answer reports totals after the run: the level's rods (the best run counts) and the course's keys
    // (one per earned drum head, at most 3). A run's rods follow the grade the summary shows: the perfect
    // entries' share of the song's notes, with the measured dynamics' mean where there is one (the fourth
    // root of share³ × dynamics), times 5, whole rods, at most 4.
    const double notes = session.value("totalNotes", Json()).is_number() && session["totalNotes"].get<double>() > 0
        ? session["totalNotes"].get<double>()
        : double(data.size());
    const double share = notes > 0 ? std::min(1.0, perfect / notes) : 0.0;
    double dynamicsSum = 0;
    int dynamicsMeasured = 0;
    for (const Json& entry : data)
        if (entry.value("dynamicConsistency", Json()).is_number())
        {
            dynamicsSum += entry["dynamicConsistency"].get<double>();
            ++dynamicsMeasured;
        }
    const double grade = dynamicsMeasured == 0 ? share : std::pow(share * share * share * dynamicsSum / dynamicsMeasured, 0.25);
    const auto [chapterId, level] = *location;
    const long long courseId = chapterId / 10;
    Json* course = nullptr;
    for (Json* list : { &content, &hidden })
        for (Json& entry : *list)
            if (entry["id"] == courseId)
                course = &entry;
    Json record { { "courseId", courseId }, { "courseTitle", course ? (*course)["title"] : Json("") }, { "chapterId", chapterId },
        { "chapterLevel", 1 }, { "chapterTitle", "Chapter 1" }, { "difficulty", difficulties[level] } };
    if (level < 2)
    {
        const long long runRods = static_cast<long long>(std::trunc(std::min(grade * 5, 4.0)));
        long long& total = progressTotals.rodTotals[{ chapterId, level }];
        if (course)
            (*course)["earnedTensionRods"] = (*course)["earnedTensionRods"].get<long long>() + std::max(0LL, runRods - total);
        total = std::max(total, runRods);
        record["type"] = "EarnedTensionRods";
        record["earnedTensionRods"] = total;
        record["earnedDrumKeys"] = course ? (*course)["earnedDrumKeys"] : Json(0);
    }
    else
    {
        if (progressTotals.drumHeads.insert(chapterId).second && course)
        {
            (*course)["earnedDrumHeads"] = (*course)["earnedDrumHeads"].get<long long>() + 1;
            (*course)["earnedDrumKeys"] = std::min(3LL, (*course)["earnedDrumKeys"].get<long long>() + 1);
        }
        record["type"] = "EarnedDrumHead";
        record["earnedTensionRods"] = 0;
        record["earnedDrumKeys"] = course ? (*course)["earnedDrumKeys"] : Json(0);
    }
    achievements.push_back(record);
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
    // Varied on purpose: every third day unplayed, an accuracy above 1 and a foot value above 1, a day without
    // hand values, and achievements of each kind spread over the intervals.
    const auto achievement = [](const char* type, int level, int rods, int keys) {
        return Json { { "courseId", 1 }, { "courseTitle", "First Grooves" }, { "chapterId", 11 }, { "chapterLevel", level },
            { "chapterTitle", "Steady Beat" }, { "difficulty", "Beginner" }, { "type", type }, { "earnedTensionRods", rods },
            { "earnedDrumKeys", keys } };
    };
    for (long long i = 0; i < count; ++i)
    {
        Json interval = item(i % 3 == 2 ? 0 : 600 + 300 * i, i % 3 == 2 ? 0.0 : 0.45 + 0.08 * double(i % 6));
        if (i == 1)
        {
            interval["timingAccuracy"] = 1.2;
            interval["dynamicConsistencyFeet"] = 1.3;
        }
        if (i == 3)
            interval["dynamicConsistencyHands"] = 0.0;
        if (period == "days" && i == 0)
            interval["achievements"] = Json::array({ achievement("EarnedTensionRods", 1, 3, 0), achievement("EarnedDrumHead", 2, 8, 0) });
        if (period == "days" && i == 4)
            interval["achievements"] = Json::array({ achievement("EarnedDrumKey", 2, 0, 2) });
        intervals.push_back(interval);
    }
    Json overall = item(3600, 0.8);
    if (count == 1)
        overall["achievements"] = Json::array({ achievement("EarnedTensionRods", 1, 3, 0), achievement("EarnedDrumHead", 2, 8, 0),
            achievement("EarnedDrumKey", 2, 0, 2), achievement("SomethingElse", 1, 0, 1) });
    Json answer { { "overall", overall }, { "intervals", intervals },
        { "streakInfo", { { "currentStreak", 2 }, { "longestStreak", 5 }, { "weekStreak", Json::array({ true, false, nullptr, true, true, nullptr, nullptr }) } } },
        { "lastPlayedCourseId", 1 } };
    if (detailed)
        answer["details"] = { { "streakNotes", 40 }, { "perfectNotes", 70 }, { "earlyNotes", 20 }, { "lateNotes", 15 },
            { "missedNotes", 10 }, { "misplayedNotes", 5 } };
    return answer;
}

Json DemoCourses::chapterTracking(long long chapterId, long long level) const
{
    (void)level;
    // The bare form: without details, intervals and streaks; course 5's best attempt carries its details.
    Json answer = { { "latest", { { "overall", item(120, 0.7) } } }, { "best", { { "overall", item(180, 0.9) } } } };
    if (chapterId / 10 == 5)
        answer["best"]["details"] = { { "streakNotes", 12 }, { "perfectNotes", 8 }, { "earlyNotes", 1 }, { "lateNotes", 1 },
            { "missedNotes", 0 }, { "misplayedNotes", 5 } };
    return answer;
}

Json DemoCourses::firmwareUpdates(const Json& installed) const
{
    if (firmwareAnswer)
        return *firmwareAnswer;
    // The latest images the double knows; only those newer than the installed versions are offered, the
    // sensor images when any present sensor is behind.
    const auto version = [&installed](const char* device, const char* kind) -> std::optional<long long> {
        const Json& record = installed.contains(device) ? installed[device] : Json();
        if (!record.is_object() || !record.contains(kind) || !record[kind].is_object())
            return std::nullopt;
        return record[kind].value("version", 0LL);
    };
    const auto offer = [](long long newest, const char* notes) { return Json { { "version", newest }, { "releaseNotes", notes } }; };
    Json answer = Json::object();
    if (version("relay", "app").value_or(0) < 7)
        answer["relayApp"] = offer(7, "Steadier connection to the sensors.");
    if (version("relay", "boot").value_or(0) < 1)
        answer["relayBoot"] = offer(1, "Safer relay start-up.");
    if (version("relay", "softDevice").value_or(0) < 2)
        answer["softDevice"] = offer(2, "Bluetooth stack update.");
    for (const char* sensor : { "rightPedal", "leftPedal", "stickA", "stickB" })
    {
        if (const auto app = version(sensor, "app"); app && *app < 5)
            answer["sensorApp"] = offer(5, "Quicker hit detection.");
        if (const auto boot = version(sensor, "boot"); boot && *boot < 1)
            answer["sensorBoot"] = offer(1, "Safer sensor start-up.");
    }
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
