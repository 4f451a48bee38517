/*
 * Checks the course page from its painters up to a whole run of rewards. The painter tests need no
 * page; the others load a course, open the page, act on it and step the clock past a delay or
 * animation before reading its state. A finished song is played out by filling the model's pending
 * fields and notifying its listeners, after which reward pages appear on the root navigator and
 * are popped one by one. Since the clock stands still between steps, the millisecond counts are
 * part of what is tested.
 */
#include "CoursePageFixture.h"
#include "LayoutCheck.h"

#include "models/classes/ChapterLockRules.h"
#include "screens/courses/CoursePageHooks.h"
#include "screens/courses/EarnedAchievementScreen.h"
#include "utils/navigation/HeroController.h"
#include "utils/navigation/HeroTransition.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageRoute.h"
#include "utils/painters/ChapterPathPainter.h"
#include "utils/painters/PopoverPainter.h"
#include "widgets/animation/Tween.h"
#include "widgets/courses/ChapterItemDetailsWidget.h"
#include "widgets/courses/ChapterItemWidget.h"
#include "widgets/courses/ChapterLevelLockedWidget.h"
#include "widgets/courses/ChapterLevelWidget.h"
#include "widgets/courses/ChapterPopoverFrame.h"
#include "widgets/courses/ChapterPopoverWidget.h"
#include "widgets/courses/DrumKeyBottomWidget.h"
#include "widgets/courses/DrumKeysWidget.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

using CoursePageTest = CoursePageFixture;

namespace {

// The path between two chapters on a 343-point row: 8 down, a corner, across, a corner, down to 80.
TEST(ChapterPathPainterTest, DotsEveryFewPointsWithTheReachedShareGold)
{
    struct Case
    {
        bool leftToRight;
        double progress;
        int gold;
    };
    const QSizeF size(343, 80);
    // Half of 35 dots is 17.5 and 18 are expected, so a half-reached dot counts as gold. The
    // mirrored case has the same count, as direction changes only where the dots lie.
    for (const Case& c : { Case { true, 0.0, 0 }, Case { true, 0.5, 18 }, Case { false, 0.5, 18 }, Case { true, 1.0, 35 } })
    {
        ChapterPathPainter painter;
        painter.leftToRight = c.leftToRight;
        painter.progress = c.progress;
        const QPainterPath path = painter.path(size);
        const auto dots = painter.dots(size);
        // floor(L / 7): about 246 points of path give 35 dots.
        EXPECT_EQ(int(dots.size()), int(std::floor(path.length() / 7)));
        EXPECT_EQ(dots.size(), 35u);
        // Both ends lie 84 points in from an edge, so on a 343-point row the path runs from 84 to
        // 259, or back from 259 to 84.
        const qreal start = c.leftToRight ? 84 : 343 - 84;
        const qreal end = c.leftToRight ? 343 - 84 : 84;
        EXPECT_NEAR(dots.front().centre.x(), start, 0.01);
        EXPECT_NEAR(dots.front().centre.y(), 0, 0.01);
        EXPECT_NEAR(dots.back().centre.x(), end, 0.01);
        // The last dot stops short of the end at 80: with dots 7 apart, the 35th lies 34 * 7 = 238
        // along a path of about 246.
        EXPECT_GT(dots.back().centre.y(), 70);
        int gold = 0;
        for (const auto& dot : dots)
            gold += dot.reached;
        EXPECT_EQ(gold, c.gold) << c.leftToRight << " " << c.progress;
        // The gold ones come first.
        for (size_t k = 0; k < dots.size(); ++k)
            EXPECT_EQ(dots[k].reached, int(k) < c.gold);
    }
}

TEST(ChapterPathPainterTest, RepaintsOnlyForANewProgress)
{
    ChapterPathPainter before;
    ChapterPathPainter same = before;
    // A change of direction alone asks for no repaint; only the progress counts. Code that flips a
    // live painter without changing its progress can't rely on this check to redraw it.
    same.leftToRight = false;
    EXPECT_FALSE(same.shouldRepaint(before));
    same.progress = 0.25;
    EXPECT_TRUE(same.shouldRepaint(before));
}

TEST(PopoverPainterTest, ArrowSidesAndShadowAroundTheLightPanel)
{
    for (const auto& [index, arrow] : { std::pair { 3, 90.0 }, { 4, 220.0 } })
    {
        PopoverPainter painter;
        painter.chapterIndex = index;
        EXPECT_EQ(painter.arrowX(), arrow);
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, and the alpha checks below need a known empty ground.
        image.fill(Qt::transparent);
        QPainter p(&image);
        // The shift leaves room for the shadow, so each probe below adds 20. The arrow's tip for
        // index 3 is read at 20 + 90 + 9.5, cut to x = 119; for index 4 it is x = 249.
        p.translate(20, 20);
        painter.paint(p, QSizeF(343, 250));
        p.end();
        // The arrow's tip, the box and the shadow just below the box.
        EXPECT_EQ(QColor(image.pixel(int(20 + arrow + 9.5), 20 + 4)), PopoverPainter::fillColour);
        EXPECT_EQ(QColor(image.pixel(200, 150)), PopoverPainter::fillColour);
        const int below = qAlpha(image.pixel(200, 20 + 250 + 3));
        EXPECT_GT(below, 0);
        EXPECT_LT(below, PopoverPainter::shadowAlpha);
        // Nothing at the other arrow position's tip.
        const qreal other = index == 3 ? 220 : 90;
        // The limit is 60 and not zero, which leaves room for a faint shadow above the box while
        // still ruling out a second arrow.
        EXPECT_EQ(qAlpha(image.pixel(int(20 + other + 9.5), 20 + 1)) < 60, true);
    }
}

} // namespace

TEST_F(CoursePageTest, ChapterFiveScrollsToItsPlaceAndATapOutsideClosesThePopUp)
{
    const Course course = loadCourse();
    openPage(course);
    ASSERT_EQ(page->items().size(), 6u);
    EXPECT_EQ(page->chaptersTitle(), "6 Chapters");
    EXPECT_FALSE(page->popoverOpen());
    page->tapChapter(4);
    advance(250);
    // The height is part of the scroll target, so it is read from the laid-out page. At zero, the
    // sum below could not show whether the page counts it.
    const int h = page->descriptionHeight();
    EXPECT_GT(h, 0);
    // Four steps of 234 for the chapters above make 936, and 48 more make 984 before the
    // description is added. The scroll has to be finished within the 250 ms stepped so far.
    EXPECT_EQ(page->path()->verticalScrollBar()->value(), 4 * 234 + 48 + h);
    // The chapter then stands 16 points below the top of the path.
    EXPECT_EQ(page->items()[4]->y() - page->path()->verticalScrollBar()->value(), 16);
    EXPECT_TRUE(page->popoverOpen());
    EXPECT_TRUE(page->extraBottomSpace());
    EXPECT_EQ(page->openChapterIndex(), 4);
    EXPECT_EQ(model->selectedChapterIndex, 4);
    EXPECT_EQ(page->popoverFrame()->chapterIndex(), 4);
    EXPECT_TRUE(page->tapLayer()->isVisible());
    // The pop-up counts as open before its fade is over; full opacity is expected only 550 ms
    // after the tap.
    advance(300);
    EXPECT_DOUBLE_EQ(page->popoverFrame()->opacity(), 1.0);
    saveArtefact(grab(&window), "course-page-popover.png");

    // A tap on the layer (the top of the page, above the pop-up) closes it.
    click(page->tapLayer(), QPoint(180, 40));
    advance(350);
    EXPECT_FALSE(page->popoverOpen());
    EXPECT_FALSE(page->extraBottomSpace());
    EXPECT_FALSE(page->tapLayer()->isVisible());
    EXPECT_DOUBLE_EQ(page->popoverFrame()->opacity(), 0.0);
    saveArtefact(grab(&window), "course-page.png");
}

TEST_F(CoursePageTest, AHomeworkLinkOpensTheChapterOnItsLevelAndBadLinksOpenNothing)
{
    const Course course = loadCourse();
    // Nothing is tapped here: the chapter index and level name given to the page are enough to
    // open the pop-up.
    openPage(course, 2, QStringLiteral("moderate"));
    advance(250);
    EXPECT_TRUE(page->popoverOpen());
    EXPECT_EQ(page->openChapterIndex(), 2);
    EXPECT_EQ(page->selectedLevel(), ChapterLevel::moderate);
    // The pop-up's pages follow the levels: basic is 0, moderate 1 and challenging 2.
    EXPECT_EQ(page->popover()->selectedPage(), 1);
    delete page;

    // Each link is wrong in one part only: an unknown level on a real chapter, then an index past
    // the six chapters and one below zero with a real level. Either fault must leave the pop-up
    // closed.
    for (const auto& [index, level] : { std::pair { 2, QString("expert") }, { 9, QString("Basic") }, { -1, QString("Basic") } })
    {
        openPage(course, index, level);
        advance(250);
        EXPECT_FALSE(page->popoverOpen()) << index << " " << level.toStdString();
        delete page;
    }
}

TEST_F(CoursePageTest, WalkThroughBubblesShowOncePerFlag)
{
    const Course course = loadCourse();
    openPage(course);
    page->tapChapter(0);
    advance(250);
    EXPECT_EQ(bubbles, (std::vector<QString> { "practice", "perform" }));
    page->closePopover();
    page->tapChapter(1);
    advance(250);
    // The count still stands at 2 after another chapter is opened, so the bubbles are remembered
    // across chapters and not per chapter.
    EXPECT_EQ(bubbles.size(), 2u);
    delete page;

    // The tutorial course walks through the three levels, the pop-up turning to each.
    bubbles.clear();
    Course tutorial = loadCourse(3);
    ASSERT_EQ(tutorial.isTutorial, 1);
    std::vector<int> pages;
    // This replaces the fixture's hook to note which page is up at the moment a bubble is shown.
    // Reading it after the walk would give only the final page. The vector is held by reference,
    // so the hook may be called only while this test runs.
    CoursePageHooks::shared().showDifficultyDialog = [this, &pages](QWidget*, ChapterLevel level) -> QCoro::Task<> {
        bubbles.push_back("difficulty " + chapterLevelText(level));
        pages.push_back(page->popover()->selectedPage());
        co_return;
    };
    openPage(tutorial);
    page->tapChapter(0);
    advance(250);
    EXPECT_EQ(bubbles, (std::vector<QString> { "difficulty Basic", "difficulty Moderate", "difficulty Challenging", "info" }));
    EXPECT_EQ(pages, (std::vector<int> { 0, 1, 2 }));
    // The walk ends on challenging, so the pop-up has to turn back to basic by itself before the
    // user takes over.
    EXPECT_EQ(page->selectedLevel(), ChapterLevel::basic);
    EXPECT_EQ(page->popover()->selectedPage(), 0);
    // A tutorial's level pages are 280 high, against the 340 expected for the ordinary course in
    // the lock test.
    EXPECT_EQ(page->popover()->levelPageHeight(), 280);
    page->closePopover();
    page->tapChapter(0);
    advance(250);
    EXPECT_EQ(bubbles.size(), 4u);
}

TEST_F(CoursePageTest, PopUpPagesFollowTheLockRules)
{
    const Course course = loadCourse();
    openPage(course);
    using Reason = std::optional<ChapterLevelLockedReason>;
    // An empty reason stands for an open page. A level reason means the chapter is reachable but
    // this level is not yet; a chapter reason means the chapter itself is still closed.
    const Reason open;
    const Reason level = ChapterLevelLockedReason::levelLocked;
    const Reason chapter = ChapterLevelLockedReason::chapterLocked;
    struct Case
    {
        int index;
        // The reasons are in page order. For index 2, opened at moderate, they read chapter, open,
        // level: opening one level opens neither the one below nor the one above.
        std::array<Reason, 3> pages;
    };
    // 51 done; 52 short of moderate rods; 53 opened by the teacher at moderate; 54 and 55 locked; 56 opened at
    // challenging.
    for (const Case& c : { Case { 0, { open, open, open } }, Case { 1, { open, open, level } }, Case { 2, { chapter, open, level } },
             Case { 3, { chapter, chapter, chapter } }, Case { 5, { chapter, level, open } } })
    {
        page->tapChapter(c.index);
        advance(250);
        ChapterPopoverWidget* popover = page->popover();
        EXPECT_EQ(popover->levelPageHeight(), 340);
        for (int i = 0; i < 3; ++i)
        {
            // The rule and the widget are checked apart, since a page could report the right lock
            // and still show the wrong content.
            EXPECT_EQ(popover->pageLock(ChapterLevel(i)), c.pages[size_t(i)]) << "chapter " << c.index << " level " << i;
            QWidget* shown = popover->pageWidget(i);
            if (c.pages[size_t(i)])
            {
                auto* locked = qobject_cast<ChapterLevelLockedWidget*>(shown);
                ASSERT_NE(locked, nullptr);
                EXPECT_FALSE(locked->text().isEmpty());
            }
            else
                EXPECT_NE(qobject_cast<ChapterLevelWidget*>(shown), nullptr);
        }
        if (c.index == 0)
        {
            // The rules can be read at 250 ms, but the picture needs the fade to be over.
            advance(300);
            saveArtefact(grab(&window), "course-page-level-row.png");
        }
        // The pop-up is closed and its fade run out before the next tap, so that each chapter
        // starts from a page at rest.
        page->closePopover();
        advance(350);
    }
}

TEST_F(CoursePageTest, AnInitialLevelIsAppliedOnlyWhenItChanges)
{
    const Course course = loadCourse();
    ChapterPopoverWidget popover({ model.get(), loading.get(), nullptr, settings.get() }, &window);
    ChapterPopoverWidget::Inputs inputs { course, model->chapters()[0], 0, false, ChapterLevel::moderate };
    popover.setInputs(inputs);
    // The second identical call stands for a rebuild of the page and must change nothing.
    popover.setInputs(inputs);
    EXPECT_EQ(popover.selectedPage(), 1);
    // The user turns to basic by hand. Setting the same inputs again must not pull the pop-up back
    // to moderate, while a new initial level in the last step must turn it.
    popover.selectPage(0);
    popover.setInputs(inputs);
    EXPECT_EQ(popover.selectedPage(), 0);
    inputs.initialLevel = ChapterLevel::challenging;
    popover.setInputs(inputs);
    EXPECT_EQ(popover.selectedPage(), 2);
}

TEST_F(CoursePageTest, HighScoresOnlyForAVerifiedUserAndOncePerKey)
{
    const Course course = loadCourse();
    // Signing in alone leaves the fixture's user model null, so the page has no verified user
    // although the account is signed in.
    signIn();
    server->clearJournal();
    openPage(course);
    page->tapChapter(0);
    advance(250);
    // Give a request the time to arrive, were one sent.
    QElapsedTimer waited;
    waited.start();
    // The condition is used as a plain pause: it comes true after 150 ms of real time, with events
    // handled meanwhile. Stepping the scheduler would not give a request time to travel.
    waitFor([&waited] { return waited.elapsed() > 150; });
    EXPECT_TRUE(server->requestsTo("GET", "/highscore/global/51/0").empty());
    page->closePopover();
    delete page;

    // The first page was built with a null user, so a new one has to be opened to receive the
    // verified user.
    signInVerified();
    server->clearJournal();
    openPage(course);
    page->tapChapter(0);
    advance(250);
    ChapterPopoverWidget* popover = page->popover();
    // One cache entry for each of the three levels is expected, though only one level page is in
    // view.
    ASSERT_TRUE(waitFor([&] { return popover->highscoreCache().size() == 3; }));
    // More builds ask for nothing again.
    model->notifyListeners();
    model->notifyListeners();
    advance(50);
    // The count must be exactly one: zero would mean the scores were not fetched, and two that a
    // rebuild asked again for a key already held.
    for (int level = 0; level < 3; ++level)
        EXPECT_EQ(server->requestsTo("GET", "/highscore/global/51/" + std::to_string(level)).size(), 1u) << level;
    EXPECT_EQ(popover->highscoreCache().value(ChapterPopoverWidget::highscoreKey(51, ChapterLevel::basic)).size(), 17u);
}

TEST_F(CoursePageTest, RewardsOfARunShowInOrderThenThePathRunsOnAndReloads)
{
    const Course course = loadCourse();
    openPage(course);
    ASSERT_FALSE(page->drumKeys()->completed());
    // A moderate run of chapter 52 (one moderate rod so far) earned 3 rods, the head, a key and the next chapter.
    model->selectedChapter = model->chapters()[1];
    model->selectedChapterIndex = 1;
    model->selectedLevel = ChapterLevel::moderate;
    // This is the new total for the level, not the gain: the chapter holds one moderate rod, so
    // the reward page must speak of 3 - 1 = 2.
    model->pendingTensionRods = 3;
    model->pendingDrumHead = true;
    model->pendingDrumKeys = 1;
    model->pendingChapterUnlock = true;
    model->pendingSongEnd = true;
    model->notifyListeners();
    // The flag is taken back during the notification, so a later notification does not start the
    // same rewards again.
    EXPECT_FALSE(model->pendingSongEnd);
    // The first reward waits about 300 ms: nothing is up at 299, and one page is there at 309.
    advance(299);
    EXPECT_EQ(root->depth(), 1);
    advance(10);

    const auto shownReward = [this]() -> EarnedAchievementScreen* {
        // Gives null both when no route is current and when the current page is of another type,
        // so the loops below can poll it between rewards.
        return root->current() != nullptr ? qobject_cast<EarnedAchievementScreen*>(root->current()->page()) : nullptr;
    };
    ASSERT_EQ(root->depth(), 2);
    EarnedAchievementScreen* rods = shownReward();
    ASSERT_NE(rods, nullptr);
    EXPECT_TRUE(rods->getDescriptionText().contains("2")) << rods->getDescriptionText().toStdString();
    EXPECT_FALSE(model->pendingTensionRods.has_value());
    EXPECT_FALSE(model->selectedChapter.has_value());
    EXPECT_FALSE(page->popoverOpen());
    root->pop();
    // The drum head dialog follows; the drum head on the path flies into it.
    int waited = 0;
    // The step is at most 400 ms, one frame at a time, to catch the second reward while its flight
    // is still young. The time used is kept for the sum further down.
    for (; waited < 400 && (shownReward() == nullptr || shownReward() == rods); waited += 16)
        advance(16);
    ASSERT_NE(shownReward(), rods);
    QApplication::processEvents(); // its first frame
    const std::vector<HeroTransition*> flights = HeroController::flightsOf(*root);
    ASSERT_EQ(flights.size(), 1u);
    // The number in the tag is the chapter's index, 1 for chapter 52, which pairs the drum head on
    // the path with the one on the reward page.
    EXPECT_EQ(flights[0]->destination().tag, "drum-head-1");
    EXPECT_EQ(flights[0]->destination().owner, shownReward()->findChild<QWidget*>("drum-head-1"));
    ASSERT_NE(flights[0]->source().owner, nullptr);
    EXPECT_TRUE(page->isAncestorOf(flights[0]->source().owner)) << "from chapter 52's drum head on the path";
    EXPECT_EQ(flights[0]->source().owner->objectName(), "drum-head-1");
    advance(144);
    saveArtefact(grab(root), QStringLiteral("course-page-drum-head-flight.png"));
    // Runs out what is left of 400 ms, but at least one frame. If the page came after 64 ms, 400 -
    // 64 - 144 = 192 remain.
    advance(std::max(16, 400 - waited - 144));
    EXPECT_TRUE(HeroController::flightsOf(*root).empty());
    // The path shows the new count at once.
    EXPECT_EQ(model->chapters()[1].earnedModerateTensionRods, 3);
    EXPECT_EQ(page->items()[1]->details()->rodsText(), "6 / 8");
    // A refresh of the course data landing now rebuilds the path but leaves the segment for the unlock.
    model->notifyListeners();
    EXPECT_EQ(page->items()[1]->pathProgress(), 0.0);

    ASSERT_EQ(root->depth(), 2);
    EarnedAchievementScreen* head = shownReward();
    ASSERT_NE(head, nullptr);
    EXPECT_NE(head, rods);
    root->pop();
    advance(400);
    EarnedAchievementScreen* keys = shownReward();
    ASSERT_NE(keys, nullptr);
    EXPECT_NE(keys, head);
    root->pop();
    // Polling by frames stops close to the start of the fill, which the limit of 0.1 below depends
    // on; one long step could run past it.
    for (int waited = 0; waited < 1000 && !page->unlockAnimationIndex(); waited += 16)
        advance(16);

    // The segment below chapter 52 fills towards 53, the first chapter not done; 53's lock fades a second later.
    EXPECT_EQ(page->unlockAnimationIndex(), 1);
    EXPECT_TRUE(page->items()[1]->pathAnimation()->isRunning());
    EXPECT_GE(page->items()[1]->pathProgress(), 0.0);
    EXPECT_LT(page->items()[1]->pathProgress(), 0.1);
    // Now 980 ms into the fill the lock must still be at rest, and 40 ms later it must be moving.
    // The two checks hold the delay to about one second.
    advance(980);
    EXPECT_FALSE(page->items()[2]->lockedAnimation()->isRunning());
    EXPECT_EQ(page->items()[2]->unlockValue(), 0.0);
    advance(40);
    EXPECT_TRUE(page->items()[2]->lockedAnimation()->isRunning());
    EXPECT_DOUBLE_EQ(page->items()[1]->pathProgress(), 1.0);
    // The index is still empty here, so finding it set after the next second shows that the reload
    // put it back.
    EXPECT_FALSE(model->selectedChapterIndex.has_value());
    advance(1000);
    // Reloaded from the store 2 s after the segment started, the chapter and its index selected again.
    EXPECT_EQ(model->selectedChapterIndex, 1);
    ASSERT_TRUE(model->selectedChapter.has_value());
    EXPECT_EQ(model->selectedChapter->id, 52);
    EXPECT_EQ(root->depth(), 1);
}

TEST_F(CoursePageTest, ARodTotalBelowTheHeldCountShowsNothingAndKeepsThePath)
{
    const Course course = loadCourse();
    openPage(course);
    model->selectedChapter = model->chapters()[0];
    model->selectedChapterIndex = 0;
    model->selectedLevel = ChapterLevel::basic;
    model->pendingTensionRods = 2; // chapter 51 holds 4
    model->pendingSongEnd = true;
    model->notifyListeners();
    // This outlasts the 300 ms wait before a first reward, so a page that was going to appear
    // would be there by now.
    advance(400);
    EXPECT_EQ(root->depth(), 1);
    EXPECT_EQ(model->chapters()[0].earnedBasicTensionRods, 4);
    // The total is dropped although it earned nothing. Left in place, it could be counted again
    // after a later song.
    EXPECT_FALSE(model->pendingTensionRods.has_value());
}

TEST_F(CoursePageTest, TheTutorialsDrumHeadIsFollowedByTheExplorePage)
{
    Course tutorial = loadCourse(3);
    int explored = 0;
    CoursePageHooks::shared().openExploreCourses = [&explored](QWidget*) -> QCoro::Task<> {
        ++explored;
        co_return;
    };
    openPage(tutorial);
    model->selectedChapter = model->chapters()[0];
    model->selectedChapterIndex = 0;
    model->selectedLevel = ChapterLevel::challenging;
    model->pendingDrumHead = true;
    model->pendingSongEnd = true;
    model->notifyListeners();
    advance(400);
    // The drum head page is up and the hook has not yet run: the explore page has to wait until
    // the reward is popped.
    ASSERT_EQ(root->depth(), 2);
    EXPECT_EQ(explored, 0);
    root->pop();
    advance(400);
    EXPECT_EQ(explored, 1);
}

TEST_F(CoursePageTest, TheKeyPanelTurnsGoldWithTheFirstKeyAndKeepsItsFirstCount)
{
    Course course = loadCourse();
    openPage(course);
    DrumKeyBottomWidget* panel = page->drumKeys();
    EXPECT_FALSE(panel->completed());
    EXPECT_EQ(panel->borderColour(), DrumKeyBottomWidget::lockedBorder);
    EXPECT_EQ(panel->shownKeys(), 0);
    course.earnedDrumKeys = 1;
    // The page is not told directly; the panel has to pick up the new key count from the model.
    model->updateCourses({ course });
    advance(320);
    EXPECT_TRUE(panel->completed());
    EXPECT_EQ(panel->borderColour(), DrumKeyBottomWidget::goldColour);
    // The number stays at the count the panel first showed, while the text below already speaks of
    // one key. The two are meant to differ here.
    EXPECT_EQ(panel->shownKeys(), 0);
    EXPECT_EQ(panel->bodyText(), "You've earned 1 drum key. Perform the chapters again to earn more tension rods to unlock additional keys.");
    // The bronze key plays in; the others stay silhouettes.
    advance(1100);
    EXPECT_GT(panel->keysView()->keyValue(0), 0);
    EXPECT_EQ(panel->keysView()->keyValue(1), 0);
    // The panel is brought into view for the picture by scrolling the path to its end.
    page->path()->verticalScrollBar()->setValue(page->path()->verticalScrollBar()->maximum());
    advance(50);
    saveArtefact(grab(&window), "course-page-keys.png");
}

// The tutorial has one chapter and nothing on the page changes after it opens: its path is laid out only
// while the page is still hidden, and must still take the column's whole width.
TEST_F(CoursePageTest, AOneChapterCourseFillsThePathsWidth)
{
    const Course tutorial = loadCourse(3);
    openPage(tutorial);
    advance(400);
    ASSERT_EQ(page->items().size(), 1u);
    const int pathWidth = page->path()->width();
    // Without this bound the equal widths below would also hold for a path that had collapsed to a
    // narrow strip.
    EXPECT_GT(pathWidth, 300);
    EXPECT_EQ(page->path()->widget()->width(), pathWidth);
    EXPECT_EQ(page->items()[0]->width(), pathWidth);
    saveArtefact(grab(&window), "course-page-one-chapter.png");
}

// The page in the tab column of the main window: the pop-up's layer covers the column, and a click on the
// free-play pane beside it closes the pop-up as well.
TEST_F(CoursePageTest, AClickOnTheFreePlayPaneClosesThePopUp)
{
    const Course course = loadCourse();
    // The navigator was given a fixed size in SetUp, so it is resized along with the window.
    window.resize(831, 751);
    root->resize(831, 751);
    auto* split = new QWidget;
    auto* column = new Navigator(split);
    // The column takes 375 points and the pane starts at 376, one point beyond it, ending at 376 +
    // 455 = 831, the window's width.
    column->setGeometry(0, 0, 375, 751);
    auto* pane = new QPushButton(QStringLiteral("pad"), split);
    pane->setGeometry(376, 0, 455, 751);
    int padClicks = 0;
    QObject::connect(pane, &QPushButton::clicked, [&] { ++padClicks; });
    root->push(new PageRoute(split));
    CourseDetailScreen::Models models { model.get(), samples.get(), loading.get(), user.get(), settings.get() };
    // Built by hand because openPage puts the page on the root navigator, which would cover the
    // pane as well.
    page = new CourseDetailScreen(course, {}, std::nullopt, std::nullopt, models, column);
    column->push(new PageRoute(page));
    window.show();
    advance(0);
    page->tapChapter(1);
    advance(600);
    ASSERT_TRUE(page->popoverOpen());
    saveArtefact(grab(&window), "course-page-popover-beside-pane.png");

    // A press inside the pop-up that no widget takes travels on up past the page's body: it still landed
    // inside and closes nothing.
    auto* text = page->popoverFrame()->findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    // QLabel leaves a plain press unhandled, so Qt passes it on to the parents, which is the route
    // this check needs.
    click(text, text->rect().center());
    advance(350);
    EXPECT_TRUE(page->popoverOpen());

    click(pane, QPoint(200, 300));
    advance(350);
    EXPECT_FALSE(page->popoverOpen());
    EXPECT_EQ(padClicks, 0) << "the click that closes the pop-up goes no further";
    // With the pop-up closed the same click must reach the button, which shows that only the
    // closing click was held back.
    click(pane, QPoint(200, 300));
    EXPECT_EQ(padClicks, 1);
}

// The course page in the tab column at both window sizes and in three languages: the chapter road, and the
// chapter pop-up open on each of its level pages.
TEST_F(CoursePageTest, TheCoursePageAndItsPopUpFitTheColumn)
{
    const Course course = loadCourse();
    CourseDetailScreen* shown = nullptr;
    const auto build = [&](QWidget* host) {
        CourseDetailScreen::Models models { model.get(), samples.get(), loading.get(), user.get(), settings.get() };
        // The page is remembered as it is built, so the steps below act on the one built last.
        return shown = new CourseDetailScreen(course, {}, std::nullopt, std::nullopt, models, host);
    };
    std::vector<tambrix::test::LayoutPage> pages = { { "course-page", build, [&] { advance(300); }, true } };
    for (int level = 0; level < 3; ++level)
        pages.push_back({ QStringLiteral("course-popup-level%1").arg(level), build,
            [&, level] {
                advance(50);
                shown->tapChapter(1);
                advance(250);
                shown->popover()->selectPage(level);
                advance(400);
            },
            true });
    // The lambdas refer to locals of this test, so the pages must be built and checked before it
    // returns.
    tambrix::test::checkLayouts(pages);
}
