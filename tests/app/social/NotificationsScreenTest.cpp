// The notifications page: against the double (pages of 20, the read mark after the first frame, rows
// that open the person or nothing) and over a fake page operation (the empty page, a late answer after a
// refresh).
#include "ApiTestFixture.h"
#include "LayoutCheck.h"
#include "ProfileWindow.h"

#include "models/provider/UserModel.h"
#include "screens/profile/NotificationsScreen.h"
#include "screens/profile/ProfileScreenHooks.h"
#include "widgets/PageScaffold.h"
#include "widgets/TambrixRefreshIndicator.h"
#include "widgets/elements/TambrixProgressIndicator.h"
#include "widgets/profile/NotificationItemWidget.h"
#include "widgets/profile/ProfilePictureWidget.h"
#include "widgets/profile/ProfileScrollList.h"
#include "SignedInUser.h"

#include <QCoroTimer>
#include <QLabel>
#include <QTest>

namespace {

// Opens the notifications page over two sources: the test server, where the journal shows the read
// mark being sent, and a page function passed to the constructor, which lets a test hold answers
// back and tell them apart. The page loads by itself when opened, adds further pages on scrolling
// and starts again from page 0 on a refresh. Profiles opened from a row are caught by a hook and
// kept in the fixture.
NotificationResponse notification(const QString& id)
{
    NotificationResponse item;
    item.id = id;
    item.title = QStringLiteral("New follower");
    item.body = id;
    // A fixed moment in UTC, so the item does not depend on the machine's time zone.
    item.createdAt = QDateTime(QDate(2026, 1, 5), QTime(10, 0), QTimeZone::utc());
    return item;
}

} // namespace

class NotificationsScreenTest : public ApiTestFixture
{
protected:
    void SetUp() override
    {
        ApiTestFixture::SetUp();
        signIn();
        // Clears what signing in left behind, so that the counts cover only the page's own
        // requests.
        server->clearJournal();
        ProfileScreenHooks::reset();
        ProfileScreenHooks::shared().openProfile = [this](QWidget*, std::shared_ptr<ProfileUser> profile) -> QCoro::Task<> {
            opened.push_back(profile);
            co_return;
        };
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it is removed before the fixture goes away.
        ProfileScreenHooks::reset();
        ApiTestFixture::TearDown();
    }

    std::vector<std::shared_ptr<ProfileUser>> opened;
};

TEST_F(NotificationsScreenTest, theDoublesNotificationsPageByTwentyAndOpeningMarksThemRead)
{
    UserModel user(signedIn());
    // Set before the page opens, so that there is a mark for the opening to clear.
    user.setNotificationBubble(true);
    ProfileWindow window;
    window.layout->setContentsMargins(0, 0, 0, 0);
    auto* screen = window.add(new NotificationsScreen(user));
    window.finish();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return screen->rows().size() == 20u; }, 10000));
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return !server->requestsTo("POST", "/users/self/notification").empty(); }, 10000));
    EXPECT_FALSE(user.notificationBubble()) << "the dot goes once the page has been drawn";
    EXPECT_EQ(screen->scaffold()->titleLabel()->text(), "Notifications");
    // Page 0 is loaded, so the next one to ask for is 1.
    EXPECT_EQ(screen->nextPage(), 1);
    EXPECT_FALSE(screen->emptyLabel()->isVisible());
    NotificationItemWidget* first = screen->rows().front();
    EXPECT_EQ(first->titleLabel()->text(), "New follower");
    // The body goes on after these words, so only its beginning is compared.
    EXPECT_TRUE(first->bodyLabel()->text().startsWith("Drummer 1 follows you now ")) << first->bodyLabel()->text().toStdString();
    EXPECT_EQ(first->picture()->options().radius, 20);
    EXPECT_TRUE(first->picture()->options().heroTag.startsWith("profile u-")) << first->picture()->options().heroTag.toStdString();
    // The result is not asserted: the picture matters only for the saved image, and the wait after
    // it lets the fade finish.
    tambrix::test::runEventLoopUntil([&] { return first->picture()->showsPicture(); }, 5000);
    QTest::qWait(ProfilePictureWidget::fadeMs + 50);
    window.window.grab().save("artefacts/notifications.png");

    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] {
        // Repeated on each evaluation, since a scroll made before the rows are laid out would not
        // reach the end. The second page brings 6 more, 20 + 6 = 26, and as it is not full the
        // list is complete.
        screen->list()->scrollToEnd();
        return screen->rows().size() == 26u;
    }, 10000));
    EXPECT_TRUE(screen->isComplete());
    // Loading the second page must not send the mark again.
    EXPECT_EQ(server->requestsTo("POST", "/users/self/notification").size(), 1u) << "marked read once per opening";

    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->name, "Drummer 1");
    // The last of the 26 names no user, which makes it the case where a click has nobody to open.
    NotificationItemWidget* welcome = screen->rows().back();
    EXPECT_FALSE(welcome->notification().destinationUser.has_value());
    QTest::mouseClick(welcome, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(opened.size(), 1u) << "a notification about nobody opens nothing";
}

TEST_F(NotificationsScreenTest, anEmptyListSaysSoStaysPullableAndAnAnswerFromBeforeARefreshIsDropped)
{
    UserModel user(signedIn());
    std::vector<int> asked;
    bool hold = false;
    int answers = 0;
    const auto fetch = [&](int page) -> QCoro::Task<std::vector<NotificationResponse>> {
        asked.push_back(page);
        // The number is taken when the call is made, before any holding, so it tells the order of
        // asking and not of answering. Call 0 gives the empty page; calls 1 and 2 give "n1" and
        // "n2".
        const int answer = answers++;
        while (hold)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        if (answer == 0)
            co_return std::vector<NotificationResponse> {};
        co_return std::vector<NotificationResponse> { notification(QStringLiteral("n%1").arg(answer)) };
    };
    ProfileWindow window;
    window.layout->setContentsMargins(0, 0, 0, 0);
    auto* screen = window.add(new NotificationsScreen(user, fetch));
    window.finish();
    // Needs no wait: nothing is held, so the fetch runs through without suspending.
    EXPECT_TRUE(screen->isComplete());
    EXPECT_TRUE(screen->emptyLabel()->isVisible());
    EXPECT_EQ(screen->emptyLabel()->text(), "There are no notifications");
    EXPECT_TRUE(screen->list()->isVisible());
    EXPECT_NE(screen->list()->refreshIndicator(), nullptr) << "the empty page can be pulled";
    QTest::qWait(30);
    window.window.grab().save("artefacts/notifications-empty.png");

    // A refresh whose answer is held, then a second refresh: only the second one's answer is shown.
    hold = true;
    // Runs as far as the held fetch and returns, which leaves the spinner up. The second refresh
    // then starts while the first is still unanswered, so both are pending when the hold is
    // lifted.
    auto firstRefresh = screen->refreshData();
    EXPECT_TRUE(screen->spinner()->isVisible());
    auto secondRefresh = screen->refreshData();
    hold = false;
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return screen->rows().size() == 1u && answers == 3; }, 5000));
    // Leaves time for the older answer, should it come in after the newer one; the row checked
    // next must still be "n2".
    QTest::qWait(20);
    ASSERT_EQ(screen->rows().size(), 1u);
    EXPECT_EQ(screen->rows().front()->notification().id, "n2") << "the answer asked before the second refresh is dropped";
    // The opening and both refreshes ask for page 0; a refresh does not carry on from the page
    // reached before.
    EXPECT_EQ(asked, (std::vector<int> { 0, 0, 0 }));
}

// The notifications page in the tab column, full and empty, at both window sizes and in three languages:
// long sentences wrap beside their age, nothing is cut or scrolls sideways.
TEST_F(NotificationsScreenTest, theNotificationsPageFitsItsColumnFullAndEmpty)
{
    UserModel user(signedIn());
    const auto some = [](int) -> QCoro::Task<std::vector<NotificationResponse>> {
        std::vector<NotificationResponse> page;
        for (int i = 0; i < 6; ++i)
        {
            NotificationResponse item = notification(QStringLiteral("n%1").arg(i));
            // Even items are followers and odd ones homework, so both kinds of long sentence are
            // measured.
            item.title = i % 2 == 0 ? QStringLiteral("New follower") : QStringLiteral("Homework");
            item.body = i % 2 == 0 ? QStringLiteral("Someone with a rather long drummer's name follows you now")
                                   : QStringLiteral("Your teacher has given you a new homework assignment for the week");
            // Items 0 to 2 are unread and 3 to 5 read, so both looks appear on one page.
            item.hasRead = i > 2;
            page.push_back(item);
        }
        co_return page;
    };
    const auto none = [](int) -> QCoro::Task<std::vector<NotificationResponse>> { co_return std::vector<NotificationResponse> {}; };
    // A short fixed wait is enough, as both page functions answer at once and no server is
    // involved.
    const auto settle = [] { QTest::qWait(50); };
    tambrix::test::checkLayouts({
        { "notifications", [&](QWidget* host) { return new NotificationsScreen(user, some, nullptr, host); }, settle, true },
        { "notifications-empty", [&](QWidget* host) { return new NotificationsScreen(user, none, nullptr, host); }, settle, true },
    });
}
