#pragma once

#include "DemoState.h"
#include "Router.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace double_server {

// The double's course world: demo courses with chapters of three levels, loops and skill tags, tooltips,
// electronic-kit presets, the uploaded practice sessions with the progress points they leave, and kit
// settings. The song files themselves are read from the folder the build wrote them to.
class DemoCourses
{
public:
    // What the learner has earned so far: rods by chapter and level, drum heads by chapter.
    struct Progress
    {
        std::map<std::pair<long long, long long>, long long> rodTotals;
        std::set<long long> drumHeads;

        long long rods(long long chapterId, long long level) const
        {
            const auto found = rodTotals.find({ chapterId, level });
            return found == rodTotals.end() ? 0 : found->second;
        }
    };

    explicit DemoCourses(std::string songFolder);

    // The course list: course records without chapters, in the server's order (not sorted by level).
    Json courseList() const;
    // One course with its chapters (no parts); none for an unknown id.
    std::optional<Json> course(long long courseId) const;
    // One chapter with its parts and loops; none for an unknown pair.
    std::optional<Json> chapter(long long courseId, long long chapterId) const;
    // Every course with its chapters.
    Json allCourses() const;
    Json tooltips() const;
    Json skillTags() const;
    Json electronicDrumKits() const;
    // A picture of our own: a 320 × 144 diagonal blend in two colours drawn from the seed, as a 24-bit BMP.
    static std::string coverPicture(long long seed);
    // Whether a preset of that maker and model is served (its picture exists).
    bool hasElectronicDrumKit(const std::string& manufacturer, const std::string& device) const;

    // The bytes of a song file below the song folder, or none; the path holds only known parts.
    std::optional<std::string> songFile(const std::string& relativePath) const;

    // Stores an uploaded session and answers the achievements it earned.
    Json recordSession(const Json& session);
    std::vector<Json> sessions;

    Json progress(long long chapterId, long long level) const;
    void clearProgress(long long chapterId, long long level);
    Json statistics(const std::string& period, long long start, long long end, bool detailed) const;
    Json chapterTracking(long long chapterId, long long level) const;

    std::map<long long, Json> kitSettings; // by kit id: the last settings body and its applyToAll
    std::vector<Json> connectedKits;

    // Newer images than the installed versions in the request, or the answer a test set, verbatim.
    Json firmwareUpdates(const Json& installed) const;
    std::optional<Json> firmwareAnswer;
    static std::string firmwareImage();

private:
    // The chapter id and level of a chapter part id, when it is one of ours.
    std::optional<std::pair<long long, long long>> partLocation(long long partId) const;

    std::string songFolder;
    Json content;
    Json hidden = Json::array(); // courses fetched by id only
    Progress progressTotals;
    std::map<std::pair<long long, long long>, std::vector<Json>> progressPoints;
};

void addCourseRoutes(Router& router, DemoState& state, DemoCourses& courses);
void addActivityRoutes(Router& router, DemoState& state, DemoCourses& courses);
void addDeviceRoutes(Router& router, DemoCourses& courses);

} // namespace double_server
