// The achievements page offscreen over a recording loader: the three views of a course, the grid's height,
// the gold border, one load per profile object, and the top of the list after a change of view.
#include "LayoutCheck.h"
#include "ProfileTestPrinters.h"
#include "ProfileWindow.h"

#include "screens/profile/ProfileAchievementScreen.h"
#include "widgets/PageScaffold.h"
#include "widgets/elements/TambrixSegmentedControl.h"
#include "widgets/profile/ProfileAchievementCourseCard.h"
#include "widgets/profile/ProfileAchievementCourseHeaderWidget.h"
#include "widgets/profile/ProfileAchievementDrumHeadWidget.h"
#include "widgets/profile/ProfileAchievementDrumKeysWidget.h"
#include "widgets/profile/ProfileAchievementTensionRodWidget.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Ten chapters: 12 rods earned (chapter 3 only at the moderate level), 3 drum heads, all keys.
ProfileCourseAchievements tenChapterCourse()
{
    // The two text counts are plain strings, so nothing ties them to the chapters; they match by
    // hand. The rods set below add up to 4 + 4 + 2 + 2 = 12, and three chapters have a drum head.
    // Change one side and the other must follow.
    ProfileCourseAchievements course;
    course.title = QStringLiteral("Rock Basics");
    course.tensionRods = QStringLiteral("12/80");
    course.drumHeads = QStringLiteral("3/10");
    course.drumKeys = 3;
    // The third field is true for i = 0, 1 and 2, which gives the three drum heads that the grid
    // checks count on.
    for (int i = 0; i < 10; ++i)
        course.chapters.push_back({ QStringLiteral("Song %1").arg(i + 1), QString(), i < 3, 0, 0 });
    course.chapters[0].basicTensionRods = 4;
    course.chapters[0].moderateTensionRods = 4;
    course.chapters[1].basicTensionRods = 2;
    course.chapters[2].moderateTensionRods = 2;
    return course;
}

// Collects the descendants of type W that would be on screen if root were shown. findChildren also
// returns widgets in hidden views, so the visibility filter is what lets a test see just the
// selected view. The root itself is not searched, and the tests index the result, so they rely on
// the order findChildren gives.
template <typename W>
std::vector<W*> shown(QWidget* root)
{
    std::vector<W*> found;
    for (W* widget : root->findChildren<W*>())
        if (widget->isVisibleTo(root))
            found.push_back(widget);
    return found;
}

} // namespace

class ProfileAchievementsTest : public ::testing::Test
{
protected:
    // The closure holds this, so the screens that use it must not call it after the fixture is
    // gone. The body never waits for anything: a QCoro task starts running when called, so the
    // request is recorded and the answer ready before the call returns.
    ProfileAchievementCourseWidget::Loader loader()
    {
        return [this](std::optional<QString> userId, std::optional<std::vector<ProfileCourseAchievements>> known)
                   -> QCoro::Task<std::vector<ProfileCourseAchievements>> {
            // Recorded before the branch for a known list, so even a call that merely hands the
            // list back would count. A size that stays at 1 therefore shows that the loader was
            // not called again.
            requests.push_back(userId);
            if (known)
                co_return *known;
            // The exception leaves through the task: whoever awaits the task gets it, not the
            // expression that calls the loader.
            if (fails)
                throw std::runtime_error("network-issue");
            // Two equal courses that differ in title and keys, 3 against 1, so one reaches the
            // gold border and the other does not.
            std::vector<ProfileCourseAchievements> list(2, tenChapterCourse());
            list[1].title = QStringLiteral("Funk");
            list[1].drumKeys = 1;
            co_return list;
        };
    }
    // Every call makes a new profile object without achievements, so a screen built on it has to
    // load. Tests that want to reuse a load must keep the pointer.
    std::shared_ptr<ProfileUser> other()
    {
        auto user = std::make_shared<ProfileUser>();
        user->id = QStringLiteral("u7");
        user->me = false;
        return user;
    }

    // One entry per loader call. An empty optional inside it means the call was made without an
    // id, which is different from no call at all.
    std::vector<std::optional<QString>> requests;
    // Read at each call, so a test can let one opening fail and the next one succeed.
    bool fails = false;
};

// One and two heads need the same height, so a row holds two. The second row brings 353 - 171.5 =
// 181.5, ten more than the first, and no heads take no space.
TEST(ProfileAchievementDrumHeadWidget, gridHeightFollowsTheRows)
{
    EXPECT_EQ(ProfileAchievementDrumHeadWidget::gridHeight(0), 0);
    EXPECT_EQ(ProfileAchievementDrumHeadWidget::gridHeight(1), 171.5);
    EXPECT_EQ(ProfileAchievementDrumHeadWidget::gridHeight(2), 171.5);
    EXPECT_EQ(ProfileAchievementDrumHeadWidget::gridHeight(3), 353);
}

TEST_F(ProfileAchievementsTest, theThreeViewsShowTheCourseAndLoadOncePerProfile)
{
    auto profile = other();
    ProfileWindow window({ 375, 900 });
    // Without margins the page gets the full window width.
    window.layout->setContentsMargins(0, 0, 0, 0);
    auto* screen = window.add(new ProfileAchievementScreen(profile, nullptr, loader()));
    window.finish();
    // Stops the test here when nothing was asked, because the next line reads the first entry.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], std::optional<QString>("u7"));
    ASSERT_TRUE(profile->achievements.has_value());
    EXPECT_EQ(screen->scaffold()->titleLabel()->text(), "Achievements");
    EXPECT_EQ(screen->scaffold()->heroTag().toString(), "achievement");

    ASSERT_EQ(profile->achievements->size(), 2u);
    EXPECT_EQ(shown<ProfileAchievementCourseCard>(screen).size(), 2u);
    // Counted without the visibility filter on purpose: two in total means that no hidden headers
    // are kept for the other views.
    EXPECT_EQ(screen->findChildren<ProfileAchievementCourseHeaderWidget*>().size(), 2);
    auto headers = shown<ProfileAchievementCourseHeaderWidget>(screen);
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[0]->countText(), "12/80");
    auto rods = shown<ProfileAchievementTensionRodWidget>(screen);
    ASSERT_EQ(rods.size(), 4u) << "two chapters with basic rods per course; the moderate-only one is left out";
    EXPECT_EQ(rods[0]->basicRods(), 4);
    EXPECT_EQ(rods[1]->basicRods(), 2);
    // The first course has its three keys already, yet it gets no gold border here; the border
    // belongs to the keys view checked further down.
    for (auto* card : shown<ProfileAchievementCourseCard>(screen))
        EXPECT_FALSE(card->hasGoldBorder());
    QTest::qWait(30);
    window.window.grab().save("artefacts/profile-achievements-rods.png");

    screen->select(ProfileAchievementType::drumHeads);
    // Lets the posted layout events run, so that the visibility and heights read next are those of
    // the new view.
    QApplication::processEvents();
    EXPECT_EQ(shown<ProfileAchievementCourseHeaderWidget>(screen)[0]->countText(), "3/10");
    auto grids = shown<ProfileAchievementDrumHeadWidget>(screen);
    ASSERT_EQ(grids.size(), 2u);
    EXPECT_EQ(grids[0]->cellCount(), 3u);
    EXPECT_EQ(grids[0]->height(), 353);
    // Moves away from the top so that the later check for 0 has something to undo. A scroll bar
    // clamps the value to its maximum, so the page must stay taller than the window for that check
    // to mean something.
    screen->scrollArea()->verticalScrollBar()->setValue(300);
    QTest::qWait(30);
    window.window.grab().save("artefacts/profile-achievements-heads.png");

    screen->select(ProfileAchievementType::drumKeys);
    QApplication::processEvents();
    EXPECT_EQ(screen->scrollArea()->verticalScrollBar()->value(), 0) << "a new view starts at the top";
    EXPECT_TRUE(shown<ProfileAchievementCourseHeaderWidget>(screen).empty());
    EXPECT_EQ(shown<ProfileAchievementDrumKeysWidget>(screen).size(), 2u);
    auto cards = shown<ProfileAchievementCourseCard>(screen);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_TRUE(cards[0]->hasGoldBorder());
    EXPECT_FALSE(cards[1]->hasGoldBorder());
    QTest::qWait(30);
    window.window.grab().save("artefacts/profile-achievements-keys.png");
    EXPECT_EQ(requests.size(), 1u) << "the views share one load";

    // Same profile object as before, which now carries its achievements. The new screen starts
    // with the rods although the first one was left on the keys, so the chosen view is not kept in
    // the profile.
    auto* again = window.add(new ProfileAchievementScreen(profile, nullptr, loader()));
    EXPECT_EQ(again->type(), ProfileAchievementType::tensionRods);
    EXPECT_EQ(requests.size(), 1u) << "a second opening for the same profile object sends nothing";
}

TEST_F(ProfileAchievementsTest, theOwnProfileAsksWithoutAnIdAndAFailureKeepsTheSpinner)
{
    // The id stays "u7" and just the me flag changes, so the empty id in the request comes from
    // the flag and not from a missing id.
    auto own = other();
    own->me = true;
    fails = true;
    ProfileWindow window;
    auto* screen = window.add(new ProfileAchievementScreen(own, nullptr, loader()));
    window.finish();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].has_value());
    EXPECT_TRUE(screen->courses()->isLoading());
    EXPECT_TRUE(shown<ProfileAchievementCourseCard>(screen).empty());

    // The failed load left no list on the profile object, so the second screen asks the loader
    // again instead of reusing a result.
    fails = false;
    auto* reopened = window.add(new ProfileAchievementScreen(own, nullptr, loader()));
    EXPECT_FALSE(reopened->courses()->isLoading()) << "opening again tries again";
}

// The three views in the tab column at both window sizes and in three languages: keys at their full height,
// drum heads inside their cells.
TEST_F(ProfileAchievementsTest, everyViewFitsTheColumn)
{
    std::vector<tambrix::test::LayoutPage> pages;
    for (const auto& [name, type] : { std::pair { "achievements-rods", ProfileAchievementType::tensionRods },
                                      std::pair { "achievements-heads", ProfileAchievementType::drumHeads },
                                      std::pair { "achievements-keys", ProfileAchievementType::drumKeys } })
    {
        // A plain copy of the structured binding, which not every C++ standard lets a lambda
        // capture. It is captured by value because checkLayouts calls the lambdas after the loop
        // variables are gone.
        const ProfileAchievementType view = type;
        pages.push_back({ QString::fromLatin1(name),
                          [this, view](QWidget* host) {
                              // A fresh profile for each build, so every page goes through its own
                              // load and none starts from a list that an earlier one stored.
                              auto* screen = new ProfileAchievementScreen(other(), host, loader());
                              QApplication::processEvents();
                              screen->select(view);
                              return screen;
                          },
                          [] { QTest::qWait(30); }, true });
    }
    tambrix::test::checkLayouts(pages);
}
