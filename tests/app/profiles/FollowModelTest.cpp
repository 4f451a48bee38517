// The social graph model over a recording fake of the profile service: paging, late answers after a
// refresh, the follow, accept, block and count rules, the cached own profile and the clear.
#include "ProfileTestPrinters.h"

#include "models/provider/FollowModel.h"
#include "utils/SettingsStore.h"

#include <QCoroSignal>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace {

// The id doubles as the username. Each person starts with 5 followers, the baseline for later
// checks: a follow shows as 6, a block as 4.
ProfileUser person(const QString& id, bool isPrivate = false)
{
    ProfileResponse response;
    response.userId = id;
    response.username = id;
    response.hasPrivateProfile = isPrivate;
    response.followers = 5;
    return ProfileUser::from(response);
}

// Ids are the prefix plus an index from 0, so page(2, "f") holds f0 and f1. Two pages built with
// the same prefix hold separate records with equal ids; the block and accept tests use this to put
// one person in two lists.
ProfileList::Page page(int count, const QString& prefix)
{
    ProfileList::Page profiles;
    for (int i = 0; i < count; ++i)
        profiles.push_back(person(prefix + QString::number(i)));
    return profiles;
}

// Gives work that nobody awaits a few passes of the event loop. It does not wait for a timer that
// is still running, so it suits answers that are ready at once, not those held by the gate.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Runs the event loop until the task is done and hands back its result. Tasks can only be moved,
// so a task kept in a variable has to be passed with std::move.
template <typename T>
T finish(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

} // namespace

class FollowModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running without a settings folder.
        ASSERT_TRUE(home.isValid());
        settings = std::make_unique<SettingsStore>(home.filePath("settings.ini"));
        gate.setSingleShot(true);
    }

    // Every callable keeps a pointer to the fixture, so no model may outlive it; the tests hold
    // their models in local variables. A task starts running when it is called, so the call is
    // recorded before the caller first waits.
    FollowModel::Api api()
    {
        FollowModel::Api calls;
        calls.getProfile = [this]() -> QCoro::Task<ProfileUser> {
            calls_.push_back("getProfile");
            // These two counts are where the totals in the tests come from: 7 for the own
            // following list, 25 for the own followers.
            ProfileUser own = person("me");
            own.me = true;
            own.following = 7;
            own.followers = 25;
            co_return own;
        };
        calls.getOtherProfile = [this](QString id) -> QCoro::Task<ProfileUser> {
            calls_.push_back("getOtherProfile " + id.toStdString());
            ProfileUser other = person(id);
            other.followers = 3;
            co_return other;
        };
        // Makes one paged call per name. The name is captured by value because the parameter is
        // gone once the factory returns. It serves both as the key into the queued answers and as
        // the start of the record, as in "ownFollowers 0".
        const auto pages = [this](std::string name) {
            return [this, name](int number) -> QCoro::Task<ProfileList::Page> {
                calls_.push_back(name + " " + std::to_string(number));
                // The wait comes before the queue is read, so held requests take their pages in
                // the order they resume, not when they are called.
                if (holdPages)
                    co_await qCoro(&gate, &QTimer::timeout);
                auto& queued = answers[name];
                // With nothing queued the answer is an empty page, not a failure, so a test only
                // queues the lists it looks at.
                if (queued.empty())
                    co_return ProfileList::Page {};
                // Copied out first, since erasing the front entry destroys it.
                ProfileList::Page next = queued.front();
                queued.erase(queued.begin());
                co_return next;
            };
        };
        calls.getOwnFollowers = pages("ownFollowers");
        calls.getOwnFollowing = pages("ownFollowing");
        calls.getFollowRequests = pages("requests");
        calls.getSentFollowRequests = pages("sent");
        calls.getMutedUsers = pages("muted");
        calls.getBlockedUsers = pages("blocked");
        calls.getOtherFollowers = [this](QString id, int number) -> QCoro::Task<ProfileList::Page> {
            calls_.push_back("otherFollowers " + id.toStdString() + " " + std::to_string(number));
            co_return ProfileList::Page {};
        };
        // The same callable serves both directions, so a request for another person's following is
        // also recorded as "otherFollowers".
        calls.getOtherFollowing = calls.getOtherFollowers;
        calls.searchProfiles = [this](QString query, int number) -> QCoro::Task<ProfileList::Page> {
            calls_.push_back("search " + query.toStdString() + " " + std::to_string(number));
            // The same three people come back for every page number.
            co_return page(3, "found");
        };
        calls.getFriendSuggestions = [this]() -> QCoro::Task<ProfileList::Page> {
            calls_.push_back("suggestions");
            co_return page(2, "suggested");
        };
        // The eight actions share one signature, so pointers to members let a single loop fill
        // them all. Each callable owns a copy of its name, as the list it came from ends with the
        // loop.
        for (auto [member, name] : std::initializer_list<std::pair<std::function<QCoro::Task<>(QString)> FollowModel::Api::*, std::string>> {
                 { &FollowModel::Api::follow, "follow" }, { &FollowModel::Api::unfollow, "unfollow" },
                 { &FollowModel::Api::acceptFollowRequest, "accept" }, { &FollowModel::Api::declineFollowRequest, "decline" },
                 { &FollowModel::Api::block, "block" }, { &FollowModel::Api::unblock, "unblock" },
                 { &FollowModel::Api::mute, "mute" }, { &FollowModel::Api::unmute, "unmute" } })
            calls.*member = [this, name](QString id) -> QCoro::Task<> {
                calls_.push_back(name + " " + id.toStdString());
                co_return;
            };
        return calls;
    }
    // Each call builds a new model over the same settings store, so a second model sees what the
    // first one saved, as after a restart. The change signal is counted from here on, after
    // construction.
    std::unique_ptr<FollowModel> model()
    {
        auto built = std::make_unique<FollowModel>(settings.get(), api());
        QObject::connect(built.get(), &FollowModel::changed, [this] { ++notifications; });
        return built;
    }
    // Loads f0 and f1 with a total of 7 and returns the model's own list. It is shared, not
    // copied, so a test sees later changes through the same pointer.
    std::shared_ptr<ProfileList> ownFollowing(FollowModel& graph)
    {
        answers["ownFollowing"] = { page(2, "f") };
        finish(graph.startRequest(true));
        return graph.getList(true);
    }

    // Declared before the settings so that it is destroyed after them: the folder must still exist
    // while the store closes.
    QTemporaryDir home;
    std::unique_ptr<SettingsStore> settings;
    std::vector<std::string> calls_;
    std::map<std::string, std::vector<ProfileList::Page>> answers;
    bool holdPages = false;
    QTimer gate;
    int notifications = 0;
};

TEST_F(FollowModelTest, pagesOfTwentyContinueAndAShortPageEndsTheList)
{
    auto graph = model();
    // The first page is full at 20 and leaves the end open. The second has 19, one short, which
    // closes the list at 39 entries.
    answers["ownFollowers"] = { page(20, "a"), page(19, "b") };
    finish(graph->startRequest(false));
    settle();
    auto list = graph->getList(false);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->profiles.size(), 20u);
    EXPECT_EQ(list->page, 1);
    EXPECT_FALSE(list->reachedEnd);
    EXPECT_EQ(list->total, std::optional<qint64>(25)) << "the total is the profile's followers count";

    finish(ProfileList::fetchData(list, {}));
    EXPECT_EQ(list->profiles.size(), 39u);
    EXPECT_TRUE(list->reachedEnd);
    const auto before = calls_.size();
    finish(ProfileList::fetchData(list, {}));
    EXPECT_EQ(calls_.size(), before) << "a complete list asks for nothing more";

    // A list made by hand, without a model. Nothing is queued for it, and an empty page counts as
    // a short one, so it ends at once.
    auto empty = std::make_shared<ProfileList>();
    empty->fetch = api().getBlockedUsers;
    finish(ProfileList::fetchData(empty, {}));
    EXPECT_TRUE(empty->reachedEnd);
    EXPECT_TRUE(empty->profiles.empty());
}

TEST_F(FollowModelTest, theFollowersViewAlsoLoadsTheIncomingRequests)
{
    auto graph = model();
    answers["requests"] = { page(3, "r") };
    finish(graph->startRequest(false));
    // Keeps the check independent of whether startRequest itself waited for the requests.
    settle();
    EXPECT_EQ(graph->requests()->profiles.size(), 3u);
    // The followers get their total from the profile's count; the requests have no such number and
    // stay unknown.
    EXPECT_FALSE(graph->requests()->total.has_value());
}

TEST_F(FollowModelTest, aLatePageAfterARefreshIsDropped)
{
    auto list = std::make_shared<ProfileList>();
    list->fetch = api().getOwnFollowers;
    answers["ownFollowers"] = { page(20, "old"), page(4, "new") };
    holdPages = true;
    int applied = 0;
    // Both requests are under way before the gate opens, and both wait on the same timeout. The
    // earlier one resumes first and takes the 20 "old" entries, leaving the 4 "new" ones to the
    // refresh.
    auto late = ProfileList::fetchData(list, [&] { ++applied; });
    auto fresh = ProfileList::refreshProfiles(list, [&] { ++applied; });
    gate.start(0);
    finish(std::move(fresh));
    finish(std::move(late));
    // The dropped answer must not run its callback either, or this would read 2.
    EXPECT_EQ(applied, 1);
    ASSERT_EQ(list->profiles.size(), 4u) << "only the refresh's own answer shows";
    EXPECT_TRUE(list->reachedEnd);
}

TEST_F(FollowModelTest, followingAPublicProfileCountsAndListsItUnfollowingLowersTheTotalOnly)
{
    auto graph = model();
    auto list = ownFollowing(*graph);
    ASSERT_EQ(list->total, std::optional<qint64>(7));
    // A record the list does not know yet. Following it moves its followers from 5 to 6, the own
    // total from 7 to 8 and the list from 2 entries to 3.
    auto other = std::make_shared<ProfileUser>(person("p"));
    finish(graph->followOrUnfollow(other));
    EXPECT_EQ(other->followers, std::optional<qint64>(6));
    EXPECT_TRUE(ProfileUser::isSet(other->followedByMe));
    ASSERT_EQ(list->profiles.size(), 3u);
    // Compares pointers, so a copy with equal fields would fail.
    EXPECT_EQ(list->profiles[0], other) << "the same record, at the top";
    EXPECT_EQ(list->total, std::optional<qint64>(8));
    EXPECT_EQ(calls_.back(), "follow p");
    EXPECT_EQ(ButtonActionContent::of(*other), ButtonAction::following);

    // The same call now unfollows, because the first one set followedByMe on this record.
    finish(graph->followOrUnfollow(other));
    EXPECT_EQ(other->followers, std::optional<qint64>(5));
    EXPECT_EQ(list->total, std::optional<qint64>(7));
    EXPECT_EQ(list->profiles.size(), 3u) << "the record stays in the list";
    EXPECT_EQ(calls_.back(), "unfollow p");

    // With p at the top, this is f0. The copy is another object with the same id, so the test
    // fails if duplicates are judged by pointer.
    auto listed = list->profiles[1];
    finish(graph->followOrUnfollow(std::make_shared<ProfileUser>(*listed)));
    EXPECT_EQ(list->profiles.size(), 3u) << "an entry with the same id is not added twice";
}

TEST_F(FollowModelTest, followingAPrivateProfileOnlyRequestsAndPressingAgainWithdraws)
{
    auto graph = model();
    auto list = ownFollowing(*graph);
    auto closed = std::make_shared<ProfileUser>(person("x", true));
    // The service gets the same "follow" call as for a public profile; the difference lies in the
    // local state. Only the request flag is set, while the 5 followers, the 2 listed entries and
    // the total of 7 stay as they were.
    finish(graph->followOrUnfollow(closed));
    EXPECT_EQ(ButtonActionContent::of(*closed), ButtonAction::requested);
    EXPECT_EQ(closed->followers, std::optional<qint64>(5));
    EXPECT_EQ(list->profiles.size(), 2u);
    EXPECT_EQ(list->total, std::optional<qint64>(7));
    EXPECT_EQ(calls_.back(), "follow x");
    finish(graph->followOrUnfollow(closed));
    EXPECT_FALSE(ProfileUser::isSet(closed->followRequested));
    EXPECT_EQ(calls_.back(), "unfollow x");

    // Set by hand, as if the request had been accepted. Leaving a private profile is then a real
    // unfollow: the total falls from 7 to 6, and no new request is made.
    closed->followedByMe = true;
    finish(graph->followOrUnfollow(closed));
    EXPECT_FALSE(ProfileUser::isSet(closed->followedByMe));
    EXPECT_FALSE(ProfileUser::isSet(closed->followRequested));
    EXPECT_EQ(list->total, std::optional<qint64>(6));
    EXPECT_EQ(calls_.back(), "unfollow x");
}

TEST_F(FollowModelTest, blockDropsTheRelationsBothWays)
{
    auto graph = model();
    auto following = ownFollowing(*graph);
    // The same prefix as the following list, so f0 stands in both lists as two separate records.
    // The block is given the one from the following list and must find the other by id.
    answers["ownFollowers"] = { page(2, "f") };
    finish(graph->startRequest(false));
    auto followers = graph->getList(false);
    auto friendOf = following->profiles[0];
    // A relation in both directions, so both sides have something to lose: f0 goes from 5
    // followers to 4 and from 4 following to 3, while the own totals go from 7 to 6 and from 25 to
    // 24.
    friendOf->followsMe = true;
    friendOf->followedByMe = true;
    friendOf->mutedByMe = true;
    friendOf->following = 4;
    finish(graph->block(friendOf));
    EXPECT_EQ(friendOf->followers, std::optional<qint64>(4));
    EXPECT_EQ(friendOf->following, std::optional<qint64>(3));
    EXPECT_TRUE(ProfileUser::isSet(friendOf->blockedByMe));
    EXPECT_FALSE(ProfileUser::isSet(friendOf->mutedByMe));
    EXPECT_FALSE(following->contains(friendOf->id));
    EXPECT_FALSE(followers->contains(friendOf->id));
    EXPECT_EQ(following->total, std::optional<qint64>(6));
    EXPECT_EQ(followers->total, std::optional<qint64>(24));
    EXPECT_EQ(friendOf->dialogActions(), (std::vector<ProfileDialogAction> { ProfileDialogAction::report,
        ProfileDialogAction::unblock, ProfileDialogAction::share }));
}

TEST_F(FollowModelTest, acceptingMovesTheRequestToTheTopOfTheFollowersEvenWhenListed)
{
    auto graph = model();
    answers["ownFollowers"] = { page(2, "r") };
    answers["requests"] = { page(2, "r") };
    finish(graph->startRequest(false));
    // The requests have to be in before the first one is read below, since indexing an empty list
    // is undefined.
    settle();
    auto followers = graph->getList(false);
    auto request = graph->requests()->profiles[0];
    // r0 is already among the followers as another record. Unlike following, accepting does not
    // look for an equal id: the list grows from 2 to 3 and the total from 25 to 26.
    finish(graph->acceptRequest(request));
    EXPECT_TRUE(graph->requests()->profiles.size() == 1u);
    ASSERT_EQ(followers->profiles.size(), 3u) << "a duplicate of the listed entry";
    EXPECT_EQ(followers->profiles[0], request);
    EXPECT_EQ(followers->total, std::optional<qint64>(26));
    EXPECT_EQ(calls_.back(), "accept r0");
}

TEST_F(FollowModelTest, totalsStayAtZeroAndUnknownTotalsStayUnknown)
{
    ProfileList list;
    // An unknown total must not turn into a number, and a known one must not fall below 0.
    list.lowerTotal();
    EXPECT_FALSE(list.total.has_value());
    list.total = 0;
    list.lowerTotal();
    EXPECT_EQ(list.total, std::optional<qint64>(0));
    list.raiseTotal();
    EXPECT_EQ(list.total, std::optional<qint64>(1));
}

TEST_F(FollowModelTest, dialogActionsStartWithoutWaitingAndReportOrShareChangeNothing)
{
    auto graph = model();
    auto other = std::make_shared<ProfileUser>(person("d"));
    notifications = 0;
    graph->handleButtonDialogAction(other, ProfileDialogAction::report);
    graph->handleButtonDialogAction(other, ProfileDialogAction::share);
    settle();
    EXPECT_EQ(notifications, 0);
    EXPECT_TRUE(calls_.empty());
    // The call returns no task to wait for. The flag is therefore checked before the event loop
    // runs, and the request to the service after it.
    graph->handleButtonDialogAction(other, ProfileDialogAction::mute);
    EXPECT_TRUE(ProfileUser::isSet(other->mutedByMe)) << "the local change comes first";
    settle();
    EXPECT_EQ(calls_.back(), "mute d");
}

TEST_F(FollowModelTest, searchUsesTheQueryOrElseSuggestions)
{
    auto graph = model();
    finish(graph->searchProfiles());
    ASSERT_TRUE(graph->suggestions().has_value());
    EXPECT_EQ(graph->suggestions()->size(), 2u);
    EXPECT_TRUE(graph->searchList()->profiles.empty());
    // Characters with a meaning in addresses reach the service call unchanged. The 0 in the record
    // is the first page's number.
    graph->setSearchQuery(QStringLiteral("a/b?#"));
    finish(graph->searchProfiles());
    EXPECT_EQ(calls_.back(), "search a/b?# 0");
    EXPECT_EQ(graph->searchList()->profiles.size(), 3u);
    // Clearing the query empties the results at once, with no new search.
    graph->setSearchQuery(QString());
    EXPECT_TRUE(graph->searchList()->profiles.empty());
}

TEST_F(FollowModelTest, theOwnProfileIsCachedCarriedOverAndClearedAtSignOut)
{
    {
        auto graph = model();
        auto first = finish(graph->fetchProfile());
        // The service's answer holds no activity, so the second profile can only have it from the
        // first. The records differ, as every fetch makes a new one.
        first->activity = ProfileActivityResponse {};
        first->activity->totalHits = 9;
        auto second = finish(graph->fetchProfile());
        EXPECT_NE(first, second);
        ASSERT_TRUE(second->activity.has_value());
        EXPECT_EQ(second->activity->totalHits, 9) << "carried over by hand";
    }
    {
        // No fetch is made in this block, so the id and the count of 7 come from the settings
        // store alone.
        auto restarted = model();
        ASSERT_TRUE(restarted->profile());
        EXPECT_EQ(restarted->profile()->id, std::optional<QString>("me"));
        EXPECT_EQ(restarted->profile()->following, std::optional<qint64>(7));
        restarted->clear();
        EXPECT_FALSE(restarted->profile());
        // The stored text is overwritten too; otherwise the next model would bring the profile
        // back.
        EXPECT_EQ(settings->getString(FollowModel::cachedProfileKey), std::optional<QString>(""));
    }
    // Valid JSON whose id is a number instead of a text, then a text that is no JSON at all. Both
    // must end without a profile, not with a half-filled one.
    settings->setString(FollowModel::cachedProfileKey, QStringLiteral("{\"id\": 12}"));
    EXPECT_FALSE(model()->profile()) << "an unreadable cache leaves no profile";
    settings->setString(FollowModel::cachedProfileKey, QStringLiteral("not json"));
    EXPECT_FALSE(model()->profile());
}
