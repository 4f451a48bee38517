// The course content: course list, courses, chapters, tooltips, skill tags, profile achievements and the
// song files. Course content answers also without a token, as for a guest on the free courses.
#include "DemoCourses.h"
#include "BmpPicture.h"

#include <fstream>
#include <iterator>
#include <map>

namespace double_server {

namespace {

std::optional<long long> number(const std::string& text)
{
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(text);
}

Reply file(const DemoCourses& courses, const std::string& path, const char* contentType)
{
    const auto bytes = courses.songFile(path);
    if (!bytes)
        return Reply::error(404, "not-found");
    return { 200, *bytes, contentType };
}

const char* levelFolder(const std::string& level)
{
    if (level == "basic" || level == "moderate" || level == "challenging")
        return level.c_str();
    return nullptr;
}

} // namespace

// A course cover of our own: a 320 × 144 diagonal blend in the course's two colours, as a 24-bit BMP.
std::string DemoCourses::coverPicture(long long courseId)
{
    const int width = 320;
    const int height = 144;
    const unsigned char from[3] = { (unsigned char)(40 + courseId * 53 % 160), (unsigned char)(70 + courseId * 29 % 120), 200 };
    const unsigned char to[3] = { 30, (unsigned char)(140 + courseId * 17 % 100), (unsigned char)(90 + courseId * 41 % 150) };
    return bmpPicture(width, height, [&](int x, int y) {
        // The blend runs from the bottom left corner to the top right one.
        const double t = double(x + (height - 1 - y)) / double(width + height - 2);
        BmpColour colour {};
        for (int c = 0; c < 3; ++c)
            colour[c] = (unsigned char)(from[c] + (to[c] - from[c]) * t);
        return colour;
    });
}

namespace {

// The courses' titles for a client that asks for German content, so a change of language shows in what the
// server answers. Other languages get the English titles.
Json inClientLanguage(Json courses, const Call& call)
{
    static const std::map<long long, std::string> german { { 1, "Erste Grooves" }, { 2, "Fill-Werkstatt" },
        { 3, "Willkommenstour" }, { 4, "Demnächst" }, { 5, "Groove-Pfad" }, { 6, "Groove-Stufen" },
        { 25, "Metal-Grundlagen" }, { 31, "Fingerdrumming" } };
    const auto language = call.headers.find("language");
    if (language == call.headers.end() || language->second != "de")
        return courses;
    const auto translate = [](Json& course) {
        if (!course.is_object() || !course.contains("id") || !course["id"].is_number_integer())
            return;
        const auto title = german.find(course["id"].get<long long>());
        if (title != german.end())
            course["title"] = title->second;
    };
    if (courses.is_array())
        for (Json& course : courses)
            translate(course);
    else
        translate(courses);
    return courses;
}

} // namespace

void addCourseRoutes(Router& router, DemoState& state, DemoCourses& courses)
{
    router.add("GET", "/courses", false, [&courses](Call& call) { return Reply::json(inClientLanguage(courses.courseList(), call)); });
    router.add("GET", "/courses/all", true, [&courses](Call& call) { return Reply::json(inClientLanguage(courses.allCourses(), call)); });
    router.add("GET", "/courses/all/{}", true, [&courses, &state](Call& call) {
        if (state.userById(call.params[0]) == nullptr)
            return Reply::error(404, "user-not-found");
        return Reply::json(inClientLanguage(courses.allCourses(), call));
    });
    router.add("GET", "/courses/{}", false, [&courses](Call& call) {
        const auto id = number(call.params[0]);
        const auto course = id ? courses.course(*id) : std::nullopt;
        return course ? Reply::json(inClientLanguage(*course, call)) : Reply::error(404, "course-not-found");
    });
    router.add("GET", "/courses/{}/image", false, [&courses](Call& call) {
        const auto id = number(call.params[0]);
        if (!id || !courses.course(*id))
            return Reply::error(404, "course-not-found");
        return Reply { 200, DemoCourses::coverPicture(*id), "image/bmp" };
    });
    // Our own album art for course 5's chapters: the course cover's blend in the chapter's colours.
    router.add("GET", "/courses/{}/chapters/{}/album-art", false, [&courses](Call& call) {
        const auto courseId = number(call.params[0]);
        const auto chapterId = number(call.params[1]);
        if (!courseId || !chapterId || !courses.chapter(*courseId, *chapterId))
            return Reply::error(404, "not-found");
        return Reply { 200, DemoCourses::coverPicture(*chapterId), "image/bmp" };
    });
    router.add("GET", "/courses/{}/chapters/{}", false, [&courses](Call& call) {
        const auto courseId = number(call.params[0]);
        const auto chapterId = number(call.params[1]);
        const auto chapter = courseId && chapterId ? courses.chapter(*courseId, *chapterId) : std::nullopt;
        return chapter ? Reply::json(*chapter) : Reply::error(404, "chapter-not-found");
    });
    router.add("GET", "/tooltips", false, [&courses](Call&) { return Reply::json(courses.tooltips()); });
    router.add("GET", "/skill-tags", false, [&courses](Call&) { return Reply::json(courses.skillTags()); });

    const auto chapterFolder = [](const Call& call) -> std::optional<std::string> {
        if (!number(call.params[0]) || !number(call.params[1]))
            return std::nullopt;
        return "/courses/" + call.params[0] + "/chapters/" + call.params[1];
    };
    router.add("GET", "/courses/{}/chapters/{}/{}/midi", false, [&courses, chapterFolder](Call& call) {
        const auto folder = chapterFolder(call);
        const char* level = levelFolder(call.params[2]);
        if (!folder || level == nullptr)
            return Reply::error(404, "not-found");
        return file(courses, *folder + "/" + level + "/midi.mid", "audio/midi");
    });
    const std::pair<const char*, const char*> tracks[] = { { "instrumentals", "/instruments.mp3" }, { "vocals", "/vocals.mp3" },
        { "preview", "/preview.mp3" } };
    for (const auto& [route, name] : tracks)
    {
        const std::string fileName = name;
        router.add("GET", std::string("/courses/{}/chapters/{}/") + route, false, [&courses, chapterFolder, fileName](Call& call) {
            const auto folder = chapterFolder(call);
            // Chapter 56's preview is a stub of exactly 1000 bytes: too short to be a song.
            if (fileName == "/preview.mp3" && call.params[1] == "56")
                return Reply { 200, std::string(1000, '\x55'), "audio/mpeg" };
            return folder ? file(courses, *folder + fileName, "audio/mpeg") : Reply::error(404, "not-found");
        });
    }
    // The portal's how-to-play clip, encoded by the application's build beside its own clips.
    router.add("GET", "/downloads/onboarding-how-to-play.mp4", false, [](Call&) {
        std::ifstream clip(std::string(TAMBRIX_ONBOARDING_CLIPS_DIR) + "/downloads/onboarding-how-to-play.mp4", std::ios::binary);
        if (!clip)
            return Reply::error(404, "not-found");
        std::string bytes((std::istreambuf_iterator<char>(clip)), std::istreambuf_iterator<char>());
        return Reply { 200, std::move(bytes), "video/mp4" };
    });
    router.add("GET", "/tooltips/{}/sample", false, [&courses](Call& call) {
        if (!number(call.params[0]))
            return Reply::error(404, "not-found");
        return file(courses, "/tooltips/" + call.params[0] + "/sample.mp3", "audio/mpeg");
    });
}

} // namespace double_server
