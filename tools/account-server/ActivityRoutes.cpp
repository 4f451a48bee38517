// Practice statistics: session uploads, statistics of a period, a chapter level's progress points, latest
// and best run, and high scores.
#include "DemoCourses.h"

namespace double_server {

namespace {

// The upload route asks only that these keys exist, so a null or a value of another type still
// passes. DemoCourses::recordSession reads "chapterPartId" and "data" from a const object without
// asking first, so both must be present by then.
constexpr const char* sessionKeys[] = { "startTs", "endTs", "playMode", "chapterPartId", "chapterPartLoopId", "totalNotes",
    "totalNotesHands", "totalNotesFeet", "sections", "loopCompleted", "data" };

// Gives nothing for an empty text, one over 12 characters or one with other characters than digits
// and minus. The length limit keeps each accepted number well inside long long.
std::optional<long long> integer(const std::string& text)
{
    if (text.empty() || text.size() > 12 || text.find_first_not_of("-0123456789") != std::string::npos)
        return std::nullopt;
    // A text such as "-" passes the character test but holds no number; std::stoll throws on it,
    // and the caller then sees the same empty result as for other bad input.
    try
    {
        return std::stoll(text);
    }
    catch (...)
    {
        return std::nullopt;
    }
}

// A missing parameter and an unreadable one both give nothing, so callers need one test for the
// two.
std::optional<long long> query(const Call& call, const char* key)
{
    const auto found = call.query.find(key);
    return found == call.query.end() ? std::nullopt : integer(found->second);
}

// Shared by the caller's own statistics and a student's. The time zone must only be present and
// the start of the week only be an integer; neither changes the answer. For "days" the span in
// seconds sets the number of intervals: 0 to 604800 gives 7.
Reply statistics(const DemoCourses& courses, const Call& call, const std::string& period)
{
    const auto start = query(call, "start");
    const auto end = query(call, "end");
    const auto detailed = call.query.find("detailed");
    if ((period != "days" && period != "months") || !start || !end || detailed == call.query.end()
        || call.query.count("timezone") == 0 || !query(call, "startOfWeekDay"))
        return Reply::error(400, "invalid-query");
    // Reached only once "detailed" is known to be there, so the iterator may be read. Any value
    // but "true" counts as false.
    return Reply::json(courses.statistics(period, *start, *end, detailed->second == "true"));
}

} // namespace

// The handlers keep references to state and courses, so both must live as long as the router can
// call them.
void addActivityRoutes(Router& router, DemoState& state, DemoCourses& courses)
{
    router.add("POST", "/tracking/play-session", true, [&courses](Call& call) {
        const Json body = call.json();
        if (!body.is_object())
            return Reply::error(400, "invalid-body");
        for (const char* key : sessionKeys)
            if (!body.contains(key))
                return Reply::error(400, "invalid-body");
        // The answer is the list of achievements, empty unless the run was a "Performance" of a
        // known part: part 101 is chapter 11 at level 0 and earns a record.
        return Reply::json(courses.recordSession(body));
    });
    router.add("GET", "/tracking/{}", true, [&courses](Call& call) { return statistics(courses, call, call.params[0]); });
    router.add("GET", "/tracking/student/{}/{}", true, [&courses, &state](Call& call) {
        // A teacher asks by the student's enrolment id; a user id is still taken.
        if (state.enrollment(call.params[0]) == nullptr && state.userById(call.params[0]) == nullptr)
            return Reply::error(404, "user-not-found");
        // The id only has to exist: the figures do not depend on which student is asked for.
        return statistics(courses, call, call.params[1]);
    });
    router.add("GET", "/tracking/chapter/progress/{}/{}", true, [&courses](Call& call) {
        const auto chapter = integer(call.params[0]);
        const auto level = integer(call.params[1]);
        // Only unreadable ids are an error. A chapter or level without points answers an empty
        // list.
        return chapter && level ? Reply::json(courses.progress(*chapter, *level)) : Reply::error(400, "id-invalid");
    });
    router.add("DELETE", "/tracking/chapter/progress/{}/{}", true, [&courses](Call& call) {
        const auto chapter = integer(call.params[0]);
        const auto level = integer(call.params[1]);
        if (!chapter || !level)
            return Reply::error(400, "id-invalid");
        // Drops the progress points alone; earned rods and drum heads stay, so the course totals
        // do not fall.
        courses.clearProgress(*chapter, *level);
        return Reply {};
    });
    router.add("GET", "/tracking/chapter/{}/{}", true, [&courses](Call& call) {
        const auto chapter = integer(call.params[0]);
        const auto level = integer(call.params[1]);
        return chapter && level ? Reply::json(courses.chapterTracking(*chapter, *level)) : Reply::error(400, "id-invalid");
    });
    router.add("GET", "/highscore/global/{}/{}", true, [&state](Call& call) {
        Json rows = Json::array();
        const auto chapter = integer(call.params[0]);
        const auto level = integer(call.params[1]);
        // Integer division finds the course: 51 / 10 is 5. Level 0 is basic.
        if (chapter && *chapter / 10 == 5 && level && *level == 0)
        {
            // Course 5's basic levels: 16 or more entries (with the caller at dense position 100), 15, 2 or
            // none, by chapter.
            const std::map<long long, long long> sizes { { 51, 17 }, { 52, 15 }, { 53, 2 } };
            const auto found = sizes.find(*chapter);
            const long long count = found == sizes.end() ? 0 : found->second;
            const auto* caller = state.userById(call.userId);
            for (long long rank = 1; rank <= count; ++rank)
            {
                // Only chapter 51 shows the caller, in its 17th and last row after 16 made-up
                // players, yet with position 100. For an unknown caller that row is one more
                // made-up player.
                const bool me = caller != nullptr && *chapter == 51 && rank == count;
                Json profile = me ? state.profileResponse(*caller, call.userId)
                                  : Json { { "userId", "player-" + std::to_string(rank) }, { "username", "player" + std::to_string(rank) },
                                        { "name", "Player " + std::to_string(rank) }, { "me", false } };
                const long long dense = me ? 100 : rank;
                // Hits and score follow the row number, not the shown position: row 1 has 199 and
                // 98.5, the caller's row 17 has 183 and 74.5.
                rows.push_back({ { "profile", profile }, { "perfectHits", 200 - rank }, { "score", 100.0 - double(rank) * 1.5 },
                    { "dynamicConsistencyFeet", 0.5 }, { "dynamicConsistencyHands", 0.75 }, { "rankPosition", dense },
                    { "densePosition", dense } });
            }
            return Reply::json(rows);
        }
        long long rank = 1;
        // The second row's score is a JSON integer: the client reads it as a real.
        const Json scores[] = { 96.5, 80, 64.25 };
        for (const std::string& id : state.userOrder)
        {
            // Must come before scores is read, as it has three entries. Fewer users give fewer
            // rows.
            if (rank > 3)
                break;
            // Each id in userOrder must belong to an existing user, as the pointer is read without
            // a test.
            rows.push_back({ { "profile", state.profileResponse(*state.userById(id), call.userId) }, { "perfectHits", 100 - rank },
                { "score", scores[rank - 1] }, { "dynamicConsistencyFeet", 0.5 }, { "dynamicConsistencyHands", 0.75 },
                { "rankPosition", rank }, { "densePosition", rank } });
            ++rank;
        }
        return Reply::json(rows);
    });
}

} // namespace double_server
