// The follow row and its decline cross, and the settings lists over a fake profile service: the
// request-row buttons, the own row without a button, paging at the end with the lone spinner, and the
// empty muted list.
#include "ProfileWindow.h"

#include "models/provider/FollowModel.h"
#include "screens/profile/ProfileListScreen.h"
#include "screens/profile/ProfileScreenHooks.h"
#include "utils/SettingsStore.h"
#include "utils/painters/DeclinePainter.h"
#include "widgets/PageScaffold.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixProgressIndicator.h"
#include "widgets/profile/FollowItemWidget.h"
#include "widgets/profile/FollowRowsColumn.h"
#include "widgets/profile/ProfilePictureWidget.h"
#include "widgets/profile/ProfileScrollList.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QCoroTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks the decline cross pixel by pixel, then single follow rows and the muted and blocked lists
// over a follow model whose service calls are lambdas. Those calls write what they were asked into
// the fixture's vectors, and opening a profile is recorded through a hook, so a test compares
// records instead of a server's journal. A flag in the fixture holds back the pages of blocked
// users, which lets a test look at the screen in the middle of a load and then release it.
ProfileUser personInLisbon(const QString& id, const QString& name)
{
    ProfileResponse response;
    response.userId = id;
    response.name = name;
    response.location = QStringLiteral("Lisbon");
    return ProfileUser::from(response);
}

// Numbers run from the given start up to, but not including, start plus count: crowd(3, 20) makes
// u20, u21 and u22. Continuing the numbering keeps the ids of different pages distinct.
ProfileList::Page crowd(int count, int from = 0)
{
    ProfileList::Page page;
    for (int i = from; i < from + count; ++i)
        page.push_back(personInLisbon(QStringLiteral("u%1").arg(i), QStringLiteral("Drummer %1").arg(i)));
    return page;
}

} // namespace

TEST(DeclinePainter, drawsTwoBlueDiagonalsSixPointsInFromTheCorners)
{
    QImage image(22, 22, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it is filled first; white also gives the colour test
    // below its contrast.
    image.fill(Qt::white);
    {
        // The painter ends with this block, so that painting is finished before the pixels are
        // read.
        QPainter painter(&image);
        DeclinePainter().paint(painter, image.size());
    }
    const auto blueish = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        // White has equal red and blue and fails this, while a softened edge pixel still passes if
        // its blue exceeds its red by more than 60.
        return c.blue() > c.red() + 60;
    };
    // In a 22-point square the lines run between 6 and 16. (8, 8) lies on one diagonal and (13, 8)
    // on the other, since the pixel's centre 13.5 + 8.5 gives 22. (3, 3) is on the first
    // diagonal's extension but before its start, and the last two points lie above and left of the
    // crossing.
    EXPECT_TRUE(blueish(11, 11)) << "the crossing";
    EXPECT_TRUE(blueish(8, 8));
    EXPECT_TRUE(blueish(13, 8));
    EXPECT_FALSE(blueish(3, 3)) << "the lines start 6 points in";
    EXPECT_FALSE(blueish(11, 5));
    EXPECT_FALSE(blueish(5, 11));
}

class FollowRowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        settings = std::make_unique<SettingsStore>(home.filePath("settings.ini"));
        ProfileScreenHooks::reset();
        // Opening a profile is replaced by noting the record, so a test can compare the pointer
        // itself. The lambda captures the fixture, which is why TearDown resets the hooks.
        ProfileScreenHooks::shared().openProfile = [this](QWidget*, std::shared_ptr<ProfileUser> profile) -> QCoro::Task<> {
            opened.push_back(profile);
            co_return;
        };
    }
    void TearDown() override { ProfileScreenHooks::reset(); }

    FollowModel::Api api()
    {
        FollowModel::Api calls;
        const auto record = [this](std::string name) {
            return [this, name](QString id) -> QCoro::Task<> {
                actions.push_back(name + " " + id.toStdString());
                co_return;
            };
        };
        calls.follow = record("follow");
        calls.unfollow = record("unfollow");
        calls.acceptFollowRequest = record("accept");
        calls.declineFollowRequest = record("decline");
        calls.getMutedUsers = [](int) -> QCoro::Task<ProfileList::Page> { co_return ProfileList::Page {}; };
        calls.getBlockedUsers = [this](int page) -> QCoro::Task<ProfileList::Page> {
            // Noted before the wait below, so a test can see that a page was asked for while its
            // answer is still held back.
            pagesAsked.push_back(page);
            // Looks at the flag again every 5 ms, so a held answer goes on soon after the test
            // clears it, provided the event loop runs.
            while (holdPages)
                co_await QCoro::sleepFor(std::chrono::milliseconds(5));
            // Page 0 is full with u0 to u19; page 1 holds only u20 to u22, and that short page is
            // the end of the list.
            co_return crowd(page == 0 ? 20 : 3, page * 20);
        };
        return calls;
    }

    // Declared before the settings so that the directory is removed after the store whose file
    // lies in it.
    QTemporaryDir home;
    std::unique_ptr<SettingsStore> settings;
    std::vector<std::shared_ptr<ProfileUser>> opened;
    std::vector<std::string> actions;
    std::vector<int> pagesAsked;
    bool holdPages = false;
};

TEST_F(FollowRowsTest, aRequestRowAcceptsOrDeclinesAndTheOwnRowHasNoButton)
{
    FollowModel graph(settings.get(), api());
    auto asking = std::make_shared<ProfileUser>(personInLisbon("u1", "Bo Beat"));
    auto me = std::make_shared<ProfileUser>(personInLisbon("me", "Ada Drummer"));
    me->me = true;
    auto muted = std::make_shared<ProfileUser>(personInLisbon("u2", "Cy Cymbal"));
    // Both flags are set to show which one wins where: the button names the block, while the
    // picture shows the mute.
    muted->mutedByMe = true;
    muted->blockedByMe = true;
    ProfileWindow window;
    // The last argument makes this a request row, with accept and decline in place of the usual
    // single button.
    auto* request = window.add(new FollowItemWidget(graph, asking, true));
    auto* own = window.add(new FollowItemWidget(graph, me, false));
    auto* blockedRow = window.add(new FollowItemWidget(graph, muted, false));
    window.finish();

    ASSERT_NE(request->relationButton(), nullptr);
    EXPECT_EQ(request->relationButton()->text(), "Accept");
    EXPECT_EQ(request->relationButton()->buttonStyle(), TambrixButtonStyle::primaryFollow);
    ASSERT_NE(request->declineButton(), nullptr);
    EXPECT_EQ(request->nameLabel()->text(), "Bo Beat");
    EXPECT_EQ(request->locationLabel()->text(), "Lisbon");
    EXPECT_EQ(request->picture()->options().radius, 25);
    EXPECT_EQ(request->picture()->options().heroTag, "followu1");
    EXPECT_EQ(own->relationButton(), nullptr) << "no button on the signed-in user's row";
    EXPECT_EQ(own->declineButton(), nullptr);
    EXPECT_EQ(blockedRow->relationButton()->text(), "Blocked");
    EXPECT_EQ(blockedRow->picture()->options().overlay, ProfilePictureOverlay::mute) << "mute before block";
    QTest::qWait(30);
    window.window.grab().save("artefacts/follow-rows.png");

    // The row stands alone in the window and not in a list of requests, so it is still there for
    // the second click after the decline. The fake calls finish at once, so both can be compared
    // without waiting.
    QTest::mouseClick(request->declineButton(), Qt::LeftButton, {}, request->declineButton()->rect().center());
    QTest::mouseClick(request->relationButton(), Qt::LeftButton, {}, request->relationButton()->rect().center());
    EXPECT_EQ(actions, (std::vector<std::string> { "decline u1", "accept u1" }));
    // A point near the area's corner, to show that the row opens from its surface and not just
    // from the name or picture.
    QTest::mouseClick(request->openArea(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], asking) << "the row opens the very record it shows";
}

TEST_F(FollowRowsTest, anEmptyMutedListSaysSoAndCannotBePulled)
{
    FollowModel graph(settings.get(), api());
    ProfileWindow window;
    window.layout->setContentsMargins(0, 0, 0, 0);
    auto* screen = window.add(new ProfileListScreen(graph, ProfileListType::mutedUsers));
    window.finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !graph.muted()->isLoading; }, 5000));
    // The model has finished loading by now; this gives the page the chance to catch up before its
    // widgets are read.
    QApplication::processEvents();
    EXPECT_EQ(screen->scaffold()->titleLabel()->text(), "Muted Profiles");
    EXPECT_TRUE(screen->emptyLabel()->isVisible());
    EXPECT_EQ(screen->emptyLabel()->text(), "You haven't muted anyone.");
    EXPECT_FALSE(screen->list()->isVisible()) << "nothing to pull";
    EXPECT_FALSE(screen->spinner()->isVisible());
    QTest::qWait(30);
    window.window.grab().save("artefacts/profile-list-muted-empty.png");
}

TEST_F(FollowRowsTest, aSettingsListAtItsEndLoadsTheNextPageShowingOnlyTheSpinner)
{
    FollowModel graph(settings.get(), api());
    // A stale row from an earlier opening is cleared before the first page.
    graph.blocked()->profiles.push_back(std::make_shared<ProfileUser>(personInLisbon("old", "Old Row")));
    // Set before the page is made, so that its very first request is held and the loading state
    // can be looked at.
    holdPages = true;
    ProfileWindow window;
    window.layout->setContentsMargins(0, 0, 0, 0);
    auto* screen = window.add(new ProfileListScreen(graph, ProfileListType::blockedUsers));
    window.finish();
    // Page 0 is still held here, so the old row was removed at the start of the load and not when
    // the answer came.
    EXPECT_TRUE(graph.blocked()->profiles.empty());
    EXPECT_TRUE(screen->spinner()->isVisible());
    EXPECT_FALSE(screen->list()->isVisible());
    EXPECT_EQ(screen->scaffold()->titleLabel()->text(), "Blocked Profiles");

    holdPages = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->rows()->rows().size() == 20u; }, 5000));
    EXPECT_TRUE(screen->list()->isVisible());
    EXPECT_FALSE(screen->spinner()->isVisible());
    EXPECT_EQ(pagesAsked, std::vector<int> { 0 }) << "the first page is longer than the window: no second yet";
    QTest::qWait(30);
    window.window.grab().save("artefacts/profile-list-blocked.png");

    // Held again before the scrolling starts; otherwise page 1 could arrive before the spinner is
    // checked.
    holdPages = true;
    // Scrolled once the rows are laid out, however long that takes.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The loop ends as soon as the second request is noted, which happens before its answer is
        // released.
        screen->list()->scrollToEnd();
        return pagesAsked.size() == 2u;
    }, 5000));
    EXPECT_EQ(pagesAsked, (std::vector<int> { 0, 1 }));
    EXPECT_TRUE(screen->spinner()->isVisible()) << "only the spinner while a further page loads";
    EXPECT_FALSE(screen->list()->isVisible());
    holdPages = false;
    // The new rows are added to the old ones: 20 + 3 = 23.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->rows()->rows().size() == 23u; }, 5000));
    EXPECT_TRUE(graph.blocked()->reachedEnd);
    // Scrolling again must not ask for page 2, because the model has marked the list as ended.
    screen->list()->scrollToEnd();
    QApplication::processEvents();
    EXPECT_EQ(pagesAsked.size(), 2u) << "nothing after the last page";
}
