#include "DemoState.h"

#include "BmpPicture.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace double_server {

namespace {

// Lifetimes are in seconds, because they are added to now(): 15 * 60 is 900 and 30 * 24 * 3600 is
// 2592000.
constexpr long long accessLifetime = 15 * 60;
constexpr long long refreshLifetime = 30 * 24 * 3600;
constexpr long long codeLifetime = 15 * 60;

// One row is one difficulty of one chapter, so course and chapter data repeat from row to row.
// assignmentCatalogue groups neighbouring rows only: the rows of a course, and those of a chapter
// within it, must stay together or the course or chapter is listed twice.
struct CataloguePart
{
    long long partId;
    long long courseId;
    long long chapterId;
    const char* songTitle;
    const char* courseName;
    long long chapterLevel;
    // Matched by its exact spelling: "Basic" and "Moderate" select their own key in the catalogue,
    // and any other word is filed as challenging.
    const char* difficulty;
};

// Our own demo catalogue for the homework picker. The course names carry the picker's segment words
// ("Getting Started" counts as Beginner; one name holds two words); chapter 12 has no challenging part and
// chapter 21 no moderate one.
const CataloguePart catalogue[] = {
    { 101, 1, 11, "Steady Beat", "Beginner Grooves", 1, "Basic" },
    { 102, 1, 11, "Steady Beat", "Beginner Grooves", 1, "Moderate" },
    { 103, 1, 11, "Steady Beat", "Beginner Grooves", 1, "Challenging" },
    { 104, 1, 12, "Backbeat Stroll", "Beginner Grooves", 2, "Basic" },
    { 105, 1, 12, "Backbeat Stroll", "Beginner Grooves", 2, "Moderate" },
    { 201, 2, 21, "Rolling Toms", "Intermediate Fill Workshop", 1, "Basic" },
    { 203, 2, 21, "Rolling Toms", "Intermediate Fill Workshop", 1, "Challenging" },
    { 301, 3, 31, "First Steps", "Getting Started", 1, "Basic" },
    { 302, 3, 31, "First Steps", "Getting Started", 1, "Moderate" },
    { 2502, 25, 251, "Double Kick Run", "Advanced Metal", 1, "Moderate" },
    { 2503, 25, 251, "Double Kick Run", "Advanced Metal", 1, "Challenging" },
    { 3101, 31, 311, "Finger Pulse", "Intermediate to Advanced Fingers", 1, "Basic" },
    { 3103, 31, 311, "Finger Pulse", "Intermediate to Advanced Fingers", 1, "Challenging" },
};

// The skill tags of each chapter's levels (basic, moderate, challenging). Tag 3 ("Shuffle") is on none.
struct ChapterTags
{
    long long chapterId;
    std::vector<long long> basic, moderate, challenging;
};

// The result refers to static data and stays valid after the call. An unknown chapter gets an
// entry with three empty lists, so the caller needs no null check.
const ChapterTags& tagsOf(long long chapterId)
{
    static const std::vector<ChapterTags> table = {
        { 11, { 1 }, { 1 }, { 1, 2 } },
        { 12, { 1 }, { 2 }, {} },
        { 21, { 2 }, {}, { 2 } },
        { 31, { 1 }, { 1 }, {} },
        { 251, {}, { 1, 2 }, { 2 } },
        { 311, { 1 }, {}, { 1 } },
    };
    static const ChapterTags none { 0, {}, {}, {} };
    for (const ChapterTags& entry : table)
        if (entry.chapterId == chapterId)
            return entry;
    return none;
}

// Per assigned part of the active homework, in order: the student's playtime, timing accuracy and dynamic
// consistency, so the student page shows a part never played and figures on both sides of the pass mark.
struct PartActivity
{
    // Seconds; 0 stands for a part that was never played.
    long long playtime;
    // A fraction that is not capped at 1, as the 1.2 in the third row shows.
    double timingAccuracy;
    double dynamicConsistency;
};
const PartActivity partActivities[] = { { 600, 0.82, 0.64 }, { 0, 0.45, 0.599 }, { 1260, 1.2, 0.6 }, { 90, 0.999, 0.3 } };

} // namespace

DemoState::DemoState()
{
    seed();
}

// The system clock in epoch seconds, moved by offset. New timestamps and expiry checks must go
// through here, or they would disagree as soon as the offset is not zero.
long long DemoState::now() const
{
    return static_cast<long long>(std::time(nullptr)) + offset;
}

// Writes epoch seconds as UTC text, so 0 becomes "1970-01-01T00:00:00.000Z". The milliseconds are
// a fixed ".000" because the input holds whole seconds.
std::string DemoState::iso(long long seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts {};
    gmtime_r(&time, &parts);
    std::ostringstream text;
    text << std::put_time(&parts, "%Y-%m-%dT%H:%M:%S") << ".000Z";
    return text.str();
}

std::string DemoState::token()
{
    std::ostringstream text;
    text << std::hex << random() << random();
    return text.str();
}

// One counter serves every prefix, so a user and a flow never get the same number and the numbers
// of one prefix can have gaps.
std::string DemoState::newId(const char* prefix)
{
    return std::string(prefix) + std::to_string(++idCounter);
}

// Adds a session keyed by its access token and leaves the user's other sessions alone, so one user
// can be signed in several times. The raw expiry seconds stay in the session for comparison, while
// the answer carries them as text.
Json DemoState::openSession(const std::string& userId)
{
    Session session { userId, token(), now() + accessLifetime, token(), now() + refreshLifetime };
    sessions[session.accessToken] = session;
    return { { "refreshToken", session.refreshToken }, { "refreshTokenExpiration", iso(session.refreshExpires) },
        { "accessToken", session.accessToken }, { "accessTokenExpiration", iso(session.accessExpires) } };
}

// Unknown, closed and empty tokens are "missing"; a token still in the map but past its time is
// "expired". userId is written only when the result is ok, so callers must not read it otherwise.
DemoState::TokenCheck DemoState::checkAccess(const std::string& token, std::string& userId) const
{
    const auto found = sessions.find(token);
    if (token.empty() || found == sessions.end())
        return TokenCheck::missing;
    // The expiry second itself already counts as expired: a token issued at 1000 works through
    // 1899 and fails from 1900.
    if (found->second.accessExpires <= now())
        return TokenCheck::expired;
    userId = found->second.userId;
    return TokenCheck::ok;
}

// Exchanges a refresh token for a new access token, or gives none when the token is unknown, empty
// or expired. The refresh token and its expiry carry over unchanged, so refreshing does not extend
// the 30 days counted from openSession.
std::optional<Json> DemoState::refresh(const std::string& refreshToken)
{
    for (auto it = sessions.begin(); it != sessions.end(); ++it)
    {
        // The empty test matters because replaced sessions have their refresh token cleared;
        // without it an empty request would match one of them.
        if (it->second.refreshToken != refreshToken || refreshToken.empty())
            continue;
        if (it->second.refreshExpires <= now())
            return std::nullopt;
        // The copy must be taken before the old entry loses its refresh token, since the new entry
        // inherits it.
        Session renewed = it->second;
        // The old access token stays known, expired, as a signed token would: a request that was already
        // under way with it meets "token-expired", not "not-logged-in". Only the new entry refreshes.
        it->second.refreshToken.clear();
        // The minimum keeps an expiry that has already passed and cuts a later one to one second
        // ago, so the old token fails at once even though expiry is counted in whole seconds.
        it->second.accessExpires = std::min(it->second.accessExpires, now() - 1);
        renewed.accessToken = token();
        renewed.accessExpires = now() + accessLifetime;
        // Inserting while looping is harmless here because the function returns without using the
        // iterator again.
        sessions[renewed.accessToken] = renewed;
        return Json { { "accessToken", renewed.accessToken }, { "accessTokenExpiration", iso(renewed.accessExpires) } };
    }
    return std::nullopt;
}

// Ends one session; an unknown token changes nothing.
void DemoState::closeSession(const std::string& accessToken)
{
    sessions.erase(accessToken);
}

void DemoState::closeSessionsOf(const std::string& userId)
{
    std::erase_if(sessions, [&](const auto& entry) { return entry.second.userId == userId; });
}

// Leaves the refresh expiry alone, so clients meet "expired" on their next request and can still
// recover through refresh().
void DemoState::expireAccessTokens()
{
    for (auto& [token, session] : sessions)
        session.accessExpires = now() - 1;
}

// Expires both tokens, so refresh() gives none as well and a new sign-in is needed. The entries
// stay in the map, which makes checkAccess answer expired rather than missing.
void DemoState::expireRefreshTokens()
{
    for (auto& [token, session] : sessions)
    {
        session.accessExpires = now() - 1;
        session.refreshExpires = now() - 1;
    }
}

// Opens a flow that waits for a code and returns its vid. The purpose, user, e-mail and pending
// value are stored with it and come back unchanged from checkCode once the code is right.
std::string DemoState::startFlow(
    const std::string& purpose, const std::string& userId, const std::string& email, const std::string& pending)
{
    const std::string vid = newId("vid-");
    std::ostringstream code;
    // Padding keeps the code at six characters: 42 becomes "000042". checkCode compares text, so
    // the leading zeros count.
    code << std::setw(6) << std::setfill('0') << (random() % 1000000);
    flows[vid] = Flow { purpose, userId, email, code.str(), pending, now() + codeLifetime };
    // Holds just the newest code; the next start or reissue overwrites it.
    lastIssuedCode = { { "vid", vid }, { "code", code.str() }, { "purpose", purpose }, { "email", email } };
    return vid;
}

// Keeps the vid and what the flow is for, but replaces the code and restarts its 15 minutes. The
// earlier code then gives "invalid-code". An expired flow can be revived this way, because flow()
// does not look at the expiry.
bool DemoState::reissueCode(const std::string& vid)
{
    Flow* pending = flow(vid);
    if (pending == nullptr)
        return false;
    std::ostringstream code;
    code << std::setw(6) << std::setfill('0') << (random() % 1000000);
    pending->code = code.str();
    pending->expires = now() + codeLifetime;
    lastIssuedCode = { { "vid", vid }, { "code", pending->code }, { "purpose", pending->purpose }, { "email", pending->email } };
    return true;
}

// Looks up without checking the expiry; null when the vid is unknown or its flow has been
// completed.
DemoState::Flow* DemoState::flow(const std::string& vid)
{
    const auto found = flows.find(vid);
    return found == flows.end() ? nullptr : &found->second;
}

// Returns an error name, or an empty string on success. An unknown vid and a wrong code give the
// same answer, and "expired-code" needs the right code. Both failures leave the flow in place and
// result untouched.
std::string DemoState::checkCode(const std::string& vid, const std::string& code, Flow& result)
{
    const auto found = flows.find(vid);
    if (found == flows.end() || found->second.code != code)
        return "invalid-code";
    if (found->second.expires <= now())
        return "expired-code";
    // Copy first, then erase: erasing ends the life of the stored flow. The removal makes a code
    // work once, so a second try with it gives "invalid-code".
    result = found->second;
    flows.erase(found);
    return {};
}

DemoState::User* DemoState::userById(const std::string& id)
{
    const auto found = users.find(id);
    return found == users.end() ? nullptr : &found->second;
}

// Compares the address exactly, including upper and lower case.
DemoState::User* DemoState::userByEmail(const std::string& email)
{
    for (auto& [id, user] : users)
        if (user.email == email)
            return &user;
    return nullptr;
}

// Stores the user and returns a reference to the stored record, so callers can go on setting
// fields such as teacher or avatar. It does not look for an existing user with that address; a
// caller that needs unique addresses checks first.
DemoState::User& DemoState::addUser(const std::string& email, const std::string& password, const std::string& name, bool verified)
{
    User user;
    user.id = newId("u-");
    user.email = email;
    user.password = password;
    user.name = name;
    // The part before the '@'. Without one, find gives npos and the whole text becomes the
    // username.
    user.username = email.substr(0, email.find('@'));
    user.verified = verified;
    user.timeCreated = iso(now());
    // Records the order of creation, which seed() relies on when it picks users by position. It
    // must name the same users as the users map, because notificationsOf looks up its ids with
    // at().
    userOrder.push_back(user.id);
    return users[user.id] = user;
}

// Removes the account together with its sessions, its place in the order and every pair that names
// it on either side. Enrollments are not touched, so a teacherId or studentId there can outlive
// its user.
void DemoState::deleteUser(const std::string& id)
{
    closeSessionsOf(id);
    users.erase(id);
    std::erase(userOrder, id);
    for (auto* graph : { &follows, &requests, &blocks, &mutes })
        std::erase_if(*graph, [&](const auto& edge) { return edge.first == id || edge.second == id; });
}

// The optional fields are merged over the fixed ones, so an equal key replaces the value set above
// it. hasUnreadMessages is written last and therefore always comes from the unread flag.
Json DemoState::userResponse(const User& user) const
{
    Json answer = { { "username", user.username }, { "name", user.name }, { "email", user.email },
        { "verified", user.verified }, { "hasPrivateProfile", user.privateProfile }, { "timeCreated", user.timeCreated } };
    for (const auto& [key, value] : user.optional.items())
        answer[key] = value;
    answer["hasUnreadMessages"] = user.unread;
    return answer;
}

// Describes user as seen by viewerId. Pairs read from first to second: { viewer, user } in follows
// means the viewer follows the user, and the swapped pair gives followsMe.
Json DemoState::profileResponse(const User& user, const std::string& viewerId) const
{
    long long followers = 0;
    long long following = 0;
    for (const auto& [from, to] : follows)
    {
        // Each comparison adds 1 or 0, so one pass over the pairs yields both counts.
        followers += to == user.id;
        following += from == user.id;
    }
    Json profile = { { "userId", user.id }, { "username", user.username }, { "name", user.name },
        { "followsMe", follows.count({ user.id, viewerId }) > 0 },
        { "followedByMe", follows.count({ viewerId, user.id }) > 0 },
        { "followRequested", requests.count({ viewerId, user.id }) > 0 },
        { "requestedToFollow", requests.count({ user.id, viewerId }) > 0 },
        { "hasPrivateProfile", user.privateProfile }, { "blockedByMe", blocks.count({ viewerId, user.id }) > 0 },
        { "mutedByMe", mutes.count({ viewerId, user.id }) > 0 }, { "followers", followers }, { "following", following },
        { "me", user.id == viewerId } };
    // A stored picture address wins over the generated avatar. With neither, the key is left out
    // instead of being sent empty; the thumbnail works the same way.
    if (user.optional.contains("profilePictureUrl"))
        profile["profilePictureUrl"] = user.optional["profilePictureUrl"];
    else if (user.avatar)
        profile["profilePictureUrl"] = origin + "/users/" + user.id + "/avatar.bmp";
    if (user.optional.contains("profileThumbnailUrl"))
        profile["profileThumbnailUrl"] = user.optional["profileThumbnailUrl"];
    else if (user.avatar)
        profile["profileThumbnailUrl"] = origin + "/users/" + user.id + "/avatar.bmp?size=thumbnail";
    if (user.optional.contains("city"))
        profile["location"] = user.optional["city"];
    return profile;
}

// The playing figures are fixed; only the time of last activity and the classroom fields depend on
// state. lastActivity is a number of epoch seconds, not text as in the other answers.
Json DemoState::activityResponse(const User& user) const
{
    Json activity = { { "totalHits", 1840 }, { "playingTime", 3900 }, { "lastActivity", now() - 3600 },
        { "tensionRods", 12 }, { "drumHeads", 2 }, { "drumKeys", 1 }, { "totalTensionRods", 96 },
        { "totalDrumHeads", 8 }, { "totalDrumKeys", 4 } };
    if (user.teacher)
    {
        long long active = 0;
        long long invited = 0;
        for (const Enrollment& entry : enrollments)
            if (entry.teacherId == user.id)
                (entry.studentId.empty() ? invited : active) += 1;
        activity["classroomStatus"] = "teacher";
        activity["activeStudents"] = active;
        activity["invitations"] = invited;
    }
    else
    {
        for (const Enrollment& entry : enrollments)
        {
            // An accepted enrollment matches by user id, an open invitation by e-mail address. The
            // loop runs on after a match, so the status comes from the last matching enrollment;
            // with no match the classroom fields stay out.
            if (entry.studentId == user.id || (entry.studentId.empty() && entry.email == user.email))
            {
                activity["classroomStatus"] = entry.studentId.empty() ? "invited" : "student";
                // The teacher is looked up before use because deleteUser leaves enrollments
                // behind; without an account the name is omitted.
                if (const User* teacher = users.count(entry.teacherId) ? &users.at(entry.teacherId) : nullptr)
                    activity["teacherName"] = teacher->name;
            }
        }
    }
    return activity;
}

// Builds the list afresh from the current followers, so an unfollow also removes its notification.
// userId must exist, since at() throws for an unknown one. All entries share the user's single
// unread flag.
std::vector<Json> DemoState::notificationsOf(const std::string& userId) const
{
    std::vector<Json> list;
    long long age = 0;
    for (const std::string& otherId : userOrder)
    {
        if (!follows.count({ otherId, userId }))
            continue;
        const User& other = users.at(otherId);
        list.push_back({ { "id", "n-" + otherId }, { "title", "New follower" }, { "body", other.name + " follows you now" },
            { "hasRead", !users.at(userId).unread }, { "type", 1 }, { "createdAt", iso(now() - 300 - age) },
            { "destinationUser", profileResponse(other, userId) } });
        // Grows per follower listed, not per user visited: the first is dated 300 seconds ago, the
        // second 3900, the third 7500. The demo teacher's 25 followers end 86700 seconds back, so
        // the three-day-old welcome still comes last.
        age += 3600;
    }
    if (users.at(userId).welcomed)
        list.push_back({ { "id", "n-welcome" }, { "title", "Welcome to Tambrix" }, { "body", "Your first lesson is waiting" },
            { "hasRead", !users.at(userId).unread }, { "type", 0 }, { "createdAt", iso(now() - 3 * 86400) } });
    return list;
}

// Blocking works in one direction, but follows and requests between the two are dropped in both.
// Mutes stay as they are.
void DemoState::block(const std::string& blocker, const std::string& blocked)
{
    blocks.insert({ blocker, blocked });
    for (auto* graph : { &follows, &requests })
    {
        graph->erase({ blocker, blocked });
        graph->erase({ blocked, blocker });
    }
}

// Draws a head and shoulders on a background derived from the id alone, so the same user gets the
// same picture on every request.
std::string DemoState::avatarPicture(const std::string& userId)
{
    const int size = 96;
    unsigned hash = 2166136261u;
    // Going through unsigned char keeps bytes above 127 from being sign-extended into the hash.
    for (const char c : userId)
        hash = (hash ^ unsigned(static_cast<unsigned char>(c))) * 16777619u;
    // The three parts stay within 60–199, 80–199 and 120–239, so the casts lose nothing.
    const BmpColour back = { (unsigned char)(60 + hash % 140), (unsigned char)(80 + (hash >> 8) % 120), (unsigned char)(120 + (hash >> 16) % 120) };
    const BmpColour face = { 250, 226, 200 };
    return bmpPicture(size, size, [&](int x, int y) {
        const int headX = x - size / 2;
        const int headY = y - 38;
        // The shoulder circle is centred at y = 100, below the 96-pixel picture, so only its upper
        // part shows, from y = 60 down. The head ends at y = 56, which leaves a narrow gap for the
        // neck.
        const int shoulderY = y - 100;
        const bool head = headX * headX + headY * headY <= 18 * 18;
        const bool shoulders = headX * headX + shoulderY * shoulderY <= 40 * 40;
        return head || shoulders ? face : back;
    });
}

// Clears the flag that notificationsOf and userResponse both read; an unknown id is ignored.
void DemoState::markNotificationsRead(const std::string& userId)
{
    if (User* user = userById(userId))
        user->unread = false;
}

DemoState::Enrollment* DemoState::enrollment(const std::string& id)
{
    for (Enrollment& entry : enrollments)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

// An open invitation gives just id and name. Dates that are empty are left out, so a student who
// was never seen has no lastSeen key.
Json DemoState::shortEnrollment(const Enrollment& entry) const
{
    Json answer = { { "id", entry.id }, { "fullName", entry.fullName } };
    if (!entry.studentId.empty())
    {
        if (!entry.lastSeen.empty())
            answer["lastSeen"] = entry.lastSeen;
        if (!entry.enrollmentDate.empty())
            answer["enrollmentDate"] = entry.enrollmentDate;
    }
    return answer;
}

// Extends the short form for accepted students; an invitation is returned as it is. activeHomework
// is always present for a student and is an empty array when no homework is active.
Json DemoState::detailedEnrollment(const Enrollment& entry) const
{
    Json answer = shortEnrollment(entry);
    if (entry.studentId.empty())
        return answer;
    answer["userId"] = entry.studentId;
    answer["totalPlaytimeInSeconds"] = entry.playtime;
    Json active = Json::array();
    for (const Homework& homework : entry.homework)
    {
        if (!homework.active)
            continue;
        std::size_t index = 0;
        for (long long partId : homework.partIds)
        {
            const auto part = assignment(partId);
            if (!part)
                continue;
            // The index moves only for parts found in the catalogue, so the figures follow the
            // position in the answer. Parts 101, 102, 201 and 3101 get playtimes 600, 0, 1260 and
            // 90; a fifth part would start again at 600.
            const PartActivity& figures = partActivities[index++ % std::size(partActivities)];
            active.push_back({ { "assignment", *part }, { "playtime", figures.playtime }, { "timingAccuracy", figures.timingAccuracy },
                { "dynamicConsistency", figures.dynamicConsistency } });
        }
        // Only the first active homework is reported.
        break;
    }
    answer["activeHomework"] = active;
    return answer;
}

// Converts a whole thread by calling itself for each reply. A note without replies has no
// childrenNotes key.
Json DemoState::noteResponse(const Note& note) const
{
    Json children = Json::array();
    for (const Note& child : note.children)
        children.push_back(noteResponse(child));
    Json answer = { { "id", note.id }, { "note", note.text }, { "name", note.author }, { "noteDate", note.date },
        { "teacherNote", note.teacherNote } };
    if (!children.empty())
        answer["childrenNotes"] = children;
    return answer;
}

// Part ids that the catalogue does not know are skipped, so there can be fewer assignments than
// partIds.
Json DemoState::homeworkResponse(const Homework& homework) const
{
    Json assignments = Json::array();
    for (long long partId : homework.partIds)
        if (const auto part = assignment(partId))
            assignments.push_back(*part);
    Json answer = { { "id", homework.id }, { "createdAt", homework.createdAt }, { "active", homework.active },
        { "assignments", assignments } };
    if (homework.note)
        answer["note"] = noteResponse(*homework.note);
    return answer;
}

std::optional<Json> DemoState::assignment(long long partId) const
{
    for (const CataloguePart& part : catalogue)
        if (part.partId == partId)
            return Json { { "chapterPartId", part.partId }, { "courseId", part.courseId }, { "chapterId", part.chapterId },
                { "songTitle", part.songTitle }, { "courseName", part.courseName }, { "chapterLevel", part.chapterLevel },
                { "difficulty", part.difficulty } };
    return std::nullopt;
}

// Turns the flat rows into courses with chapters in one pass, comparing each row with the last
// course and chapter added. Row 101 opens a course and a chapter and sets basicId, 102 and 103 add
// moderateId and challengingId to that chapter, and 104 opens the next one.
Json DemoState::assignmentCatalogue() const
{
    Json courses = Json::array();
    for (const CataloguePart& part : catalogue)
    {
        if (courses.empty() || courses.back()["name"] != part.courseName)
            courses.push_back({ { "name", part.courseName }, { "level", part.courseId }, { "chapters", Json::array() } });
        Json& chapters = courses.back()["chapters"];
        if (chapters.empty() || chapters.back()["chapterId"] != part.chapterId)
        {
            const ChapterTags& tags = tagsOf(part.chapterId);
            chapters.push_back({ { "courseId", part.courseId }, { "chapterId", part.chapterId }, { "songTitle", part.songTitle },
                { "level", part.chapterLevel }, { "basicTags", tags.basic }, { "moderateTags", tags.moderate },
                { "challengingTags", tags.challenging } });
        }
        const std::string difficulty = part.difficulty;
        const char* key = difficulty == "Basic" ? "basicId" : difficulty == "Moderate" ? "moderateId" : "challengingId";
        // Only difficulties that have a row get a key, so chapter 12 ends up without
        // challengingId.
        chapters.back()[key] = part.partId;
    }
    return courses;
}

// The order of the calls matters: later lines pick users by their position in userOrder, so an
// account added further up shifts those positions.
void DemoState::seed()
{
    // The demo teacher, a student of hers, an invited user and a crowd of drummers for the paged lists.
    User& teacher = addUser("demo@tambrix.example", "drumming1", "Dana Demo", true);
    teacher.teacher = true;
    teacher.optional = { { "countryCode", "US" }, { "regionCode", "CA" }, { "city", "Fresno" }, { "selectedDrumKitId", 3 },
        { "newFollowerNotification", true } };
    teacher.unread = true;
    teacher.welcomed = true;
    const std::string teacherId = teacher.id;
    User& student = addUser("student@tambrix.example", "drumming1", "Sam Student", true);
    const std::string studentId = student.id;
    addUser("invited@tambrix.example", "drumming1", "Ivy Invited", true);
    for (int i = 1; i <= 45; ++i)
    {
        User& drummer = addUser("drummer" + std::to_string(i) + "@tambrix.example", "drumming1",
            "Drummer " + std::to_string(i), true);
        // The bounds overlap on purpose of coverage: drummers 1–20 and the teacher follow each
        // other, 21–25 only follow her, 26–40 have no link from this loop, and 41–45 have asked to
        // follow.
        if (i <= 25)
            follows.insert({ drummer.id, teacherId });
        if (i <= 20)
            follows.insert({ teacherId, drummer.id });
        if (i > 40)
            requests.insert({ drummer.id, teacherId });
        drummer.avatar = i % 2 == 1;
    }
    // The teacher mutes Drummer 2, blocks Drummer 30 and waits for a private drummer to accept her request;
    // a second private drummer has not been asked.
    mutes.insert({ teacherId, userOrder[4] });
    // Three accounts come before the crowd, so drummer i sits at index i + 2: index 4 is number 2
    // and index 32 is number 30.
    block(teacherId, userOrder[32]);
    for (const auto& [email, name] : { std::pair { "rae@tambrix.example", "Rae Reserved" }, std::pair { "pia@tambrix.example", "Pia Private" } })
    {
        User& drummer = addUser(email, "drumming1", name, true);
        drummer.privateProfile = true;
        drummer.avatar = true;
        drummer.optional["city"] = "Lisbon";
    }
    // The last two accounts are the private drummers, so size() - 2 is the first of them. This
    // must run before further accounts are added.
    requests.insert({ teacherId, userOrder[userOrder.size() - 2] });

    Enrollment accepted;
    accepted.id = "e-1";
    accepted.teacherId = teacherId;
    accepted.studentId = studentId;
    accepted.fullName = "Sam Student";
    accepted.email = "student@tambrix.example";
    accepted.enrollmentDate = iso(now() - 30 * 86400);
    accepted.lastSeen = iso(now() - 3600);
    accepted.playtime = 5400;
    Homework homework;
    homework.id = ++nextHomeworkId;
    homework.createdAt = iso(now() - 7 * 86400);
    homework.partIds = { 101, 104 };
    Note reply { "note-2", "Thanks, will do!", "Sam Student", iso(now() - 5 * 86400), false, {} };
    reply.children.push_back({ "note-3", "Great, keep the tempo steady.", "Dana Demo", iso(now() - 4 * 86400), true, {} });
    // The thread is built from the inside out because each step stores a copy: the reply needs its
    // child before it goes into the note, and the homework needs its note before it goes into the
    // enrollment.
    homework.note = Note { "note-1", "Practise these twice a day.", "Dana Demo", iso(now() - 7 * 86400), true, { reply } };
    accepted.homework.push_back(homework);
    enrollments.push_back(accepted);

    // Has no studentId, which makes it an open invitation. Its address belongs to an existing
    // account, so that user's activity shows "invited".
    Enrollment invitation;
    invitation.id = "e-2";
    invitation.teacherId = teacherId;
    invitation.fullName = "Ivy Invited";
    invitation.email = "invited@tambrix.example";
    enrollments.push_back(invitation);

    // Staff accounts of the domain the tests name internal (TAMBRIX_INTERNAL_MAIL_DOMAIN), one not verified yet.
    addUser("staff@staff.tambrix.example", "drumming1", "Sasha Staff", true);
    addUser("trainee@staff.tambrix.example", "drumming1", "Toni Trainee", false);

    seedCoachClassroom();
}

void DemoState::seedCoachClassroom()
{
    // A second teacher whose classroom shows every tile status and a student with archived homework.
    User& coach = addUser("coach@tambrix.example", "drumming1", "Casey Coach", true);
    coach.teacher = true;
    const std::string coachId = coach.id;
    // Creates the account and its enrollment together. Callers finish with the returned reference
    // before the next call, as adding another enrollment may move the earlier ones. Without
    // seenAgo, lastSeen stays empty.
    const auto student = [&](const std::string& id, const std::string& email, const std::string& name, long long joinedAgo,
                             std::optional<long long> seenAgo) -> Enrollment& {
        const std::string userId = addUser(email, "drumming1", name, true).id;
        Enrollment entry;
        entry.id = id;
        entry.teacherId = coachId;
        entry.studentId = userId;
        entry.fullName = name;
        entry.email = email;
        entry.enrollmentDate = iso(now() - joinedAgo);
        if (seenAgo)
            entry.lastSeen = iso(now() - *seenAgo);
        enrollments.push_back(entry);
        return enrollments.back();
    };
    constexpr long long hour = 3600;
    Enrollment& tara = student("e-3", "tara@tambrix.example", "Tara Today", 60 * 24 * hour, 10 * hour);
    tara.playtime = 0;
    Homework active;
    active.id = ++nextHomeworkId;
    active.createdAt = iso(now() - 2 * 24 * hour);
    active.partIds = { 101, 102, 201, 3101 };
    active.note = Note { "note-30", "Keep the hi-hat light this week.", "Casey Coach", iso(now() - 2 * 24 * hour), true, {} };
    Homework olderWithNote;
    olderWithNote.id = ++nextHomeworkId;
    olderWithNote.active = false;
    olderWithNote.createdAt = iso(now() - 20 * 24 * hour);
    olderWithNote.partIds = { 104 };
    olderWithNote.note = Note { "note-31", "Slow and steady first.", "Casey Coach", iso(now() - 20 * 24 * hour), true,
        { Note { "note-32", "It felt good at 90 bpm.", "Tara Today", iso(now() - 19 * 24 * hour), false, {} } } };
    Homework newerWithoutNote;
    newerWithoutNote.id = ++nextHomeworkId;
    newerWithoutNote.active = false;
    newerWithoutNote.createdAt = iso(now() - 10 * 24 * hour);
    newerWithoutNote.partIds = { 301 };
    // Listed from newest to oldest: 2, 10 and 20 days. The ids were handed out in another order,
    // with the 20-day-old homework before the 10-day-old one, so sorting by id and sorting by date
    // give different results.
    tara.homework = { active, newerWithoutNote, olderWithNote };

    student("e-4", "yuri@tambrix.example", "Yuri Yesterday", 40 * 24 * hour, 30 * hour).playtime = 4200;
    student("e-5", "devon@tambrix.example", "Devon Daysago", 40 * 24 * hour, 74 * hour).playtime = 600;
    student("e-6", "nina@tambrix.example", "Nina Notactive", 5 * 24 * hour, std::nullopt);

    // Unlike the invitation in seed(), this address has no account here.
    Enrollment invited;
    invited.id = "e-7";
    invited.teacherId = coachId;
    invited.fullName = "Ian Invitee";
    invited.email = "ian@tambrix.example";
    enrollments.push_back(invited);
}

} // namespace double_server
