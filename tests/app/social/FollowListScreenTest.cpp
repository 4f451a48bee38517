// The follow-list page: its segments and requests over a fake profile service (six requests show five rows
// and "See All"), and against the double: 25 followers paged 20 then 5, the search with its suggestions,
// following a private user, and the notifications page hiding the profile page's dot.
#include "ApiTestFixture.h"
#include "LayoutCheck.h"
#include "ProfileWindow.h"
#include "RequestsInFlight.h"

#include "models/provider/FollowModel.h"
#include "models/provider/UserModel.h"
#include "screens/profile/FollowListScreen.h"
#include "screens/profile/NotificationsScreen.h"
#include "screens/profile/ProfileListScreen.h"
#include "screens/profile/ProfileScreen.h"
#include "screens/profile/ProfileScreenHooks.h"
#include "utils/Scheduler.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageRoute.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/SettingsStore.h"
#include "widgets/PageScaffold.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixProgressIndicator.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixSegmentedControl.h"
#include "widgets/profile/FollowItemWidget.h"
#include "widgets/profile/FollowListWidget.h"
#include "widgets/profile/FollowRequestsListWidget.h"
#include "widgets/profile/FollowRowsColumn.h"
#include "widgets/profile/FollowWidget.h"
#include "widgets/profile/ProfilePictureWidget.h"
#include "widgets/profile/ProfileScrollList.h"
#include "widgets/profile/SearchFollowersWidget.h"
#include "widgets/profile/SearchListWidget.h"
#include "services/api/services/ProfileApiService.h"
#include "SignedInUser.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds the follow-list page in a phone-sized test window, drives it with mouse clicks and key
// presses, and reads the outcome back from labels, rows and buttons. The first test feeds the
// model with coroutine lambdas; the fixture's tests give the model only settings, so its requests
// reach the test server, whose journal tells which pages were asked and how often. The pages share
// one follow model by reference, so it has to outlive them and their pending requests, which
// decides the order of the fixture's cleanup.
ProfileUser person(const QString& id, const QString& name)
{
    ProfileResponse response;
    response.userId = id;
    response.name = name;
    return ProfileUser::from(response);
}

// Ids count from zero and names from one: crowd(6, "r") makes r0 to r5, named "Asking 1" to
// "Asking 6", so the first row is "Asking 1" with the id r0.
ProfileList::Page crowd(int count, const QString& prefix)
{
    ProfileList::Page page;
    for (int i = 0; i < count; ++i)
        page.push_back(person(prefix + QString::number(i), QStringLiteral("Asking %1").arg(i + 1)));
    return page;
}

// Makes a new record on each call, so the copy answered by getProfile and the one handed to the
// page are separate objects. The me flag is set by hand because person() fills in only the id and
// the name.
std::shared_ptr<ProfileUser> own()
{
    auto me = std::make_shared<ProfileUser>(person(QStringLiteral("me"), QStringLiteral("Dana Demo")));
    me->me = true;
    return me;
}

// Reads the text off the row widgets rather than the model, so a comparison covers both what is
// shown and the order it is shown in.
QStringList names(const FollowRowsColumn* rows)
{
    QStringList list;
    for (const FollowItemWidget* row : rows->rows())
        list << row->nameLabel()->text();
    return list;
}

} // namespace

TEST(FollowListScreenFake, sixRequestsShowFiveRowsAndSeeAllAboveTheOwnFollowers)
{
    QTemporaryDir home;
    // The store's file lies inside the temporary directory. The directory is declared first and so
    // is destroyed last, after the store and the model that use it.
    SettingsStore settings(home.filePath("settings.ini"));
    FollowModel::Api api;
    api.getProfile = []() -> QCoro::Task<ProfileUser> {
        ProfileUser me = *own();
        // Matches the two people getOwnFollowers answers below, so the count in the profile and
        // the length of the list agree.
        me.followers = 2;
        co_return me;
    };
    // The page number is ignored in these lambdas, so asking for a further page would give the
    // same people again.
    api.getOwnFollowers = [](int) -> QCoro::Task<ProfileList::Page> { co_return ProfileList::Page { person("f1", "Fan One"), person("f2", "Fan Two") }; };
    api.getOwnFollowing = [](int) -> QCoro::Task<ProfileList::Page> { co_return ProfileList::Page {}; };
    api.getFollowRequests = [](int) -> QCoro::Task<ProfileList::Page> { co_return crowd(6, "r"); };
    FollowModel graph(&settings, api);
    ManualScheduler scheduler;
    ProfileWindow window({ 375, 812 });
    window.layout->setContentsMargins(0, 0, 0, 0);
    // The last flag decides whether the page opens in search mode; it is false here, and the
    // search test passes true.
    auto* screen = window.add(new FollowListScreen(graph, own(), false, false, &scheduler));
    window.finish();
    FollowWidget* segments = screen->segments();
    ASSERT_NE(segments, nullptr);
    EXPECT_EQ(screen->scaffold()->titleLabel()->text(), "Friends");
    // Segment 1 is the followers and segment 0 the people followed, as the switch at the end of
    // this test shows.
    EXPECT_EQ(segments->selectedSegment(), 1);
    FollowRequestsListWidget* requests = segments->requestsList();
    ASSERT_NE(requests, nullptr);
    EXPECT_TRUE(requests->isVisible());
    // The heading counts the whole list while the rows stop at five: 6 in the heading, 5 rows
    // below it. Exactly five requests need no button, which the paging test checks.
    EXPECT_EQ(requests->heading()->text(), "Follow Requests (6)");
    EXPECT_EQ(requests->rows()->rows().size(), 5u);
    EXPECT_TRUE(requests->seeAllButton()->isVisible());
    EXPECT_EQ(requests->seeAllButton()->text(), "See All");
    EXPECT_EQ(requests->rows()->rows().front()->relationButton()->text(), "Accept");
    EXPECT_NE(requests->rows()->rows().front()->declineButton(), nullptr);
    EXPECT_EQ(segments->followersList()->heading()->text(), "Followers (2)");
    EXPECT_EQ(names(segments->followersList()->rows()), QStringList({ "Fan One", "Fan Two" }));
    EXPECT_TRUE(screen->searchButton()->isVisible()) << "the own lists can be searched";
    QTest::qWait(30);
    // The picture is only written out and compared with nothing; whether saving worked does not
    // affect the test's result.
    window.window.grab().save("artefacts/follow-list-requests.png");

    QTest::mouseClick(requests->seeAllButton(), Qt::LeftButton);
    EXPECT_EQ(requests->rows()->rows().size(), 6u);
    EXPECT_FALSE(requests->seeAllButton()->isVisible());

    // Accepting moves the person from the requests to the top of the own followers.
    FollowItemWidget* first = requests->rows()->rows().front();
    // The row is not used again after this click, because accepting takes its person out of the
    // requests.
    QTest::mouseClick(first->relationButton(), Qt::LeftButton, {}, first->relationButton()->rect().center());
    QApplication::processEvents();
    // One person changes lists, so both headings move by one: the requests go from 6 to 5 and the
    // followers from 2 to 3. The newcomer is placed before "Fan One".
    EXPECT_EQ(requests->heading()->text(), "Follow Requests (5)");
    EXPECT_EQ(names(segments->followersList()->rows()).front(), "Asking 1");
    EXPECT_EQ(segments->followersList()->heading()->text(), "Followers (3)");

    // Both the segmented control and the widget around it are set to 0, so that the chosen segment
    // and the list shown agree.
    segments->segments()->setSelected(0);
    segments->select(0);
    QApplication::processEvents();
    // isVisibleTo asks whether the widget would be seen if the screen were shown, so the answer
    // depends only on what is hidden between the two.
    EXPECT_FALSE(requests->isVisibleTo(screen)) << "requests stand only above the followers";
    EXPECT_TRUE(segments->followingList()->isVisibleTo(screen));
}

// Holds what the pages need from outside: a model that talks to the test server and the signed-in
// user's own profile. Both are members rather than locals so that they still exist while TearDown
// lets the pages' requests finish.
class FollowListScreenTest : public ApiTestFixture
{
protected:
    void SetUp() override
    {
        ApiTestFixture::SetUp();
        signIn();
        // Clearing the journal after signing in keeps those requests out of the counts. The
        // profile is fetched afterwards and may stay in the journal, since the tests look only at
        // the follower, follow and notification paths.
        server->clearJournal();
        ProfileScreenHooks::reset();
        graph = std::make_unique<FollowModel>(settings.get());
        me = std::make_shared<ProfileUser>(run(ProfileApiService::getProfile()));
    }
    void TearDown() override
    {
        // The hooks live in a shared object that outlasts the test, and the tests put lambdas in
        // it that capture the fixture or a local user. They have to go before another test could
        // call them.
        ProfileScreenHooks::reset();
        // The pages' requests end while the models they report to still exist.
        tambrix::test::finishRequestsInFlight(server.get());
        // The model holds a plain pointer to the base fixture's settings, so it is released before
        // the base class cleans up.
        graph.reset();
        ApiTestFixture::TearDown();
    }

    // Gives up after 15 seconds and then returns false, so a caller that depends on the outcome
    // has to assert it. The condition is evaluated repeatedly and may act as well as look, as the
    // scrolling one does.
    static bool waitFor(const std::function<bool()>& condition) { return tambrix::test::runEventLoopUntil(condition, 15000); }

    std::unique_ptr<FollowModel> graph;
    std::shared_ptr<ProfileUser> me;
    // Raised by the openInvite hook, which stands in for opening an invitation.
    int invites = 0;
};

TEST_F(FollowListScreenTest, theOwnTwentyFiveFollowersArriveAsTwentyThenFiveAtTheEnd)
{
    ProfileWindow window({ 375, 812 });
    window.layout->setContentsMargins(0, 0, 0, 0);
    auto* screen = window.add(new FollowListScreen(*graph, me, false, false, &scheduler));
    window.finish();
    FollowListWidget* followers = screen->segments()->followersList();
    // Rows and heading are awaited together, as they need not change at the same moment. The
    // heading gives the total of 25 although only 20 rows are loaded, so it cannot be a count of
    // the rows.
    ASSERT_TRUE(waitFor([&] { return followers->rows()->rows().size() == 20u && followers->heading()->text() == "Followers (25)"; }))
        << followers->heading()->text().toStdString();
    FollowRequestsListWidget* requests = screen->segments()->requestsList();
    ASSERT_TRUE(waitFor([&] { return requests->heading()->text() == "Follow Requests (5)"; })) << requests->heading()->text().toStdString();
    EXPECT_FALSE(requests->seeAllButton()->isVisible());
    // Pages are numbered from 0, so this shows that the second page is not asked for until the
    // list is scrolled.
    EXPECT_EQ(server->requestsTo("GET", "/users/self/followers/1").size(), 0u);

    ASSERT_TRUE(waitFor([&] {
        // Scrolls on each evaluation, because a single scroll could come before the rows are laid
        // out and then fall short of the end.
        screen->segments()->list()->scrollToEnd();
        return followers->rows()->rows().size() == 25u;
    }));
    // The loop above may scroll to the end many times, yet page 1 must be requested just once:
    // repeated scrolling during a load may not start another.
    EXPECT_EQ(server->requestsTo("GET", "/users/self/followers/1").size(), 1u);
    // Index 1 is the second follower, whom the server's data marks as muted; the overlay on the
    // picture is how the row shows it.
    FollowItemWidget* mutedRow = followers->rows()->rows().at(1);
    EXPECT_EQ(mutedRow->nameLabel()->text(), "Drummer 2");
    EXPECT_EQ(mutedRow->picture()->options().overlay, ProfilePictureOverlay::mute);
}

// The followers' request fails: no spinner that never ends, but why and a button that asks again.
TEST_F(FollowListScreenTest, aFailedListSaysSoInPlaceOfTheSpinnerAndItsRetryLoadsIt)
{
    // Armed before the page exists, so that its first request meets the fault. With times set to 1
    // only that request fails, and the retry gets a normal answer.
    server->armFault({ { "path", "/users/self/followers/0" }, { "status", 500 }, { "code", "internal-error" }, { "times", 1 } });
    ProfileWindow window({ 375, 812 });
    window.layout->setContentsMargins(0, 0, 0, 0);
    auto* screen = window.add(new FollowListScreen(*graph, me, false, false, &scheduler));
    window.finish();
    // findChild also returns hidden widgets, so the panel can be looked up before the failure
    // arrives and its visibility awaited afterwards.
    auto* failure = screen->findChild<QWidget*>(QStringLiteral("loadFailure"));
    ASSERT_NE(failure, nullptr);
    ASSERT_TRUE(waitFor([&] { return failure->isVisible(); })) << "the failure is never shown";
    EXPECT_FALSE(screen->segments()->spinner()->isVisible());
    auto* message = failure->findChild<StyledText*>(QStringLiteral("loadFailureMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "Something went wrong, please try again later");
    auto* retry = failure->findChild<TambrixButton*>(QStringLiteral("retryButton"));
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->text(), "Retry");
    QTest::qWait(30);
    window.window.grab().save("artefacts/follow-list-failed.png");

    QTest::mouseClick(retry, Qt::LeftButton, {}, retry->rect().center());
    FollowListWidget* followers = screen->segments()->followersList();
    EXPECT_TRUE(waitFor([&] { return followers->rows()->rows().size() == 20u; }));
    EXPECT_FALSE(failure->isVisible());
    // The journal holds the failed request as well as the successful one, which makes two; a third
    // would mean that the page had also retried by itself.
    EXPECT_EQ(server->requestsTo("GET", "/users/self/followers/0").size(), 2u);
}

// One page is carried through the whole sequence, and the steps build on each other: the query
// typed before the cancel is the one the model must still hold, and the request sent to Pia is the
// one the second window lists.
TEST_F(FollowListScreenTest, theSearchFindsAndClearingItBringsBackTheSuggestionsAndFollowingAPrivateUserIsPending)
{
    ProfileScreenHooks::shared().openInvite = [this](QWidget*) { ++invites; };
    ProfileWindow window({ 375, 812 });
    window.layout->setContentsMargins(0, 0, 0, 0);
    auto* screen = window.add(new FollowListScreen(*graph, me, false, true, &scheduler));
    window.finish();
    EXPECT_TRUE(screen->inSearchMode());
    EXPECT_FALSE(screen->showsSearchField()) << "the field comes 300 ms later";
    // The field waits on the fixture's scheduler, whose time moves only by this call. That is why
    // the check just before it cannot be overtaken by a slow run. The events processed next let
    // the field take the focus.
    scheduler.advance(std::chrono::milliseconds(FollowListScreen::searchDelayMs));
    QApplication::processEvents();
    ASSERT_TRUE(screen->showsSearchField());
    EXPECT_TRUE(screen->searchField()->hasFocus());
    EXPECT_EQ(screen->scaffold()->titleLabel()->text(), "");
    EXPECT_EQ(screen->cancelButton()->text(), "Cancel");
    SearchFollowersWidget* search = screen->searchView();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->heading()->text(), "Connect and Invite Friends");
    ASSERT_TRUE(waitFor([&] { return search->results()->heading()->text() == "Friend Suggestions (5)"; }))
        << search->results()->heading()->text().toStdString();
    QTest::mouseClick(search->inviteButton(), Qt::LeftButton, {}, search->inviteButton()->rect().center());
    EXPECT_EQ(invites, 1);

    // The text arrives as nine key presses, so the results may change on the way; the wait is for
    // the heading that belongs to the complete query.
    QTest::keyClicks(screen->searchField(), "Drummer 4");
    ASSERT_TRUE(waitFor([&] { return search->results()->heading()->text() == "Search Result (7)"; }))
        << search->results()->heading()->text().toStdString();
    EXPECT_EQ(search->results()->rows()->rows().size(), 7u);
    QTest::qWait(300);
    window.window.grab().save("artefacts/follow-list-search.png");

    screen->searchField()->clear();
    ASSERT_TRUE(waitFor([&] { return search->results()->heading()->text() == "Friend Suggestions (5)"; }))
        << search->results()->heading()->text().toStdString();

    QTest::keyClicks(screen->searchField(), "Pia");
    // Both conditions are needed: a single row does not prove that the heading already belongs to
    // this query.
    ASSERT_TRUE(waitFor([&] { return search->results()->rows()->rows().size() == 1u && search->results()->heading()->text() == "Search Result (1)"; }));
    FollowItemWidget* pia = search->results()->rows()->rows().front();
    EXPECT_EQ(pia->relationButton()->text(), "Follow");
    QTest::mouseClick(pia->relationButton(), Qt::LeftButton, {}, pia->relationButton()->rect().center());
    // Checked without waiting, so the button has to change on the click itself and not on the
    // server's answer. The request is awaited separately on the next line.
    EXPECT_EQ(pia->relationButton()->text(), "Pending");
    ASSERT_TRUE(waitFor([&] { return server->requestsTo("POST", "/users/self/follow/" + pia->profile()->id->toStdString()).size() == 1u; }));

    QTest::mouseClick(screen->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(screen->inSearchMode());
    ASSERT_NE(screen->segments(), nullptr);
    EXPECT_EQ(screen->segments()->selectedSegment(), 1) << "the segment the page was opened with";
    EXPECT_EQ(graph->searchList()->argument, QStringLiteral("Pia")) << "the query stays for the next time";

    ProfileWindow second({ 375, 600 });
    second.layout->setContentsMargins(0, 0, 0, 0);
    // A second page over the same model, in a window of its own. Rae's request was already in the
    // server's data; Pia's was sent above and comes last.
    auto* sent = second.add(new ProfileListScreen(*graph, ProfileListType::sentFollowRequests));
    second.finish();
    ASSERT_TRUE(waitFor([&] { return sent->rows()->rows().size() == 2u; }));
    EXPECT_EQ(names(sent->rows()), QStringList({ "Rae Reserved", "Pia Private" }));
    EXPECT_EQ(sent->rows()->rows().back()->relationButton()->text(), "Pending");
    QTest::qWait(300);
    second.window.grab().save("artefacts/profile-list-sent.png");
}

TEST_F(FollowListScreenTest, openingTheNotificationsHidesTheProfilePagesDot)
{
    // Declared before the window, and so destroyed after it, because the pages inside are given
    // this model.
    UserModel user(signedIn());
    user.setNotificationBubble(true);
    QWidget window;
    window.resize(375, 812);
    auto* navigator = new Navigator(&window);
    navigator->resize(window.size());
    // The profile page's button reaches the notifications through this hook, so the test decides
    // what is opened: a page built over the same user model, pushed on the navigator.
    ProfileScreenHooks::shared().openNotifications = [&user](QWidget* context) -> QCoro::Task<> {
        co_await TambrixNavigator::push(context, new NotificationsScreen(user));
    };
    auto* page = new ProfileScreen(user, *graph);
    navigator->push(new PageRoute(page));
    window.show();
    ASSERT_TRUE(waitFor([&] { return page->showsNotificationDot(); }));
    QTest::mouseClick(page->notificationsButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return navigator->findChild<NotificationsScreen*>() != nullptr; }));
    // The flag is cleared in the shared model, and the profile page under the new one must follow
    // without being reopened. The dot is therefore checked directly after the flag, with no
    // further wait.
    ASSERT_TRUE(waitFor([&] { return !user.notificationBubble(); }));
    EXPECT_FALSE(page->showsNotificationDot());
    ASSERT_TRUE(waitFor([&] { return !server->requestsTo("POST", "/users/self/notification").empty(); }));
}

// The follow lists, the search and the people lists of the settings in the tab column, at both window sizes
// and in three languages, with the double's people loaded: nothing cut, overlapping or scrolling sideways.
TEST_F(FollowListScreenTest, everyFollowPageFitsItsColumn)
{
    const auto loaded = [](std::function<bool()> ready) {
        // The condition is captured by value because the returned lambda runs long after this
        // parameter is gone.
        return [ready] {
            waitFor(ready);
            QTest::qWait(300);
        };
    };
    // The builders store the page they make here, and the conditions capture these variables by
    // reference, so they look at the page built last. They are still null while the list of pages
    // is put together.
    FollowListScreen* lists = nullptr;
    FollowListScreen* searching = nullptr;
    ProfileListScreen* people = nullptr;
    std::vector<tambrix::test::LayoutPage> pages = {
        { "follow-lists",
            [&](QWidget* host) { return lists = new FollowListScreen(*graph, me, false, false, &scheduler, host); },
            loaded([&] { return lists->segments()->followersList()->rows()->rows().size() == 20u; }), true },
        { "follow-search",
            [&](QWidget* host) {
                searching = new FollowListScreen(*graph, me, false, true, &scheduler, host);
                // The search delay is run out as soon as the page is made, so that the layout is
                // measured with the search field in place.
                scheduler.advance(std::chrono::milliseconds(FollowListScreen::searchDelayMs));
                return searching;
            },
            loaded([&] { return searching->searchView()->results()->rows()->rows().size() == 5u; }), true },
    };
    for (const auto& [name, type] : { std::pair { "people-sent", ProfileListType::sentFollowRequests },
             std::pair { "people-muted", ProfileListType::mutedUsers }, std::pair { "people-blocked", ProfileListType::blockedUsers } })
        pages.push_back({ name, [&, type](QWidget* host) { return people = new ProfileListScreen(*graph, type, host); },
            loaded([&] { return !people->rows()->rows().empty(); }), true });
    // The builders and conditions refer to locals of this test, so they have to be used up before
    // it returns.
    tambrix::test::checkLayouts(pages);
}
