/*
 * Checks where the tutorial bubbles are placed and how they behave on screen. The placement tests
 * compare the results of the geometry functions with plain numbers. The fixture tests show real
 * dialogs on the root navigator, where the same numbers turn up again as widget geometry and pixel
 * colours. Time moves through `advance`: a test shows a dialog, advances by the route's fade,
 * inspects the page, closes it and advances by the fade again. Where a completion flag is checked,
 * posted events are run first, because the flag is set by the task that waits for the dialog.
 */
#include "AppLocalizations.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "widgets/dialogs/AchievementTutorialDialog.h"
#include "widgets/dialogs/BottomTutorialDialog.h"
#include "widgets/dialogs/TutorialCard.h"
#include "widgets/dialogs/TutorialDialog.h"
#include "widgets/dialogs/TutorialDialogs.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/playalong/HighwayTutorialBubbleWidget.h"

#include "DialogsFixture.h"
#include "TaskMarks.h"

#include <QTest>

namespace {

using namespace TutorialPlacement;

TEST(TutorialPlacementTest, EveryBubbleHasItsBoxAndArrow)
{
    const QSizeF window(1200, 800);
    struct Case
    {
        const char* name;
        Bubble bubble;
        QRectF box;
        // Distance from the box's left edge to the arrow's left edge. The arrow is 24 wide, so
        // centring it over a button whose middle is at 300 gives 300 - 12 = 288. For the button at
        // 360 the same sum gives 368, which would leave the 375 column, so the offset is held at
        // 375 - 24 = 351.
        double arrowOffset;
    };
    // The difficulty arrows point at the middles of three equal columns in a width of 311, shifted
    // by 16: basic gives about 67.8. The tab arrows point at the middles of four columns of 93.75,
    // less half the arrow: 1.5 * 93.75 - 12 = 128.625. The summary box is centred, (1200 - 340) /
    // 2 = 430, and loses 240 of its height for an argument of 300 but nothing for 40.
    const Case cases[] = {
        { "practice", practice(), { 0, 0, 375, 537 }, 103.75 },
        { "perform", perform(), { 0, 0, 375, 537 }, 253.25 },
        { "basic", difficulty(ChapterLevel::basic), { 0, 0, 375, 347 }, 0.5 * 311 / 3 + 16 },
        { "moderate", difficulty(ChapterLevel::moderate), { 0, 0, 375, 347 }, 1.5 * 311 / 3 + 16 },
        { "challenging", difficulty(ChapterLevel::challenging), { 0, 0, 375, 347 }, 2.5 * 311 / 3 + 16 },
        { "info", info(), { 0, 0, 375, 300 }, 315 },
        { "pause, P = 0", pause(window, 0), { 0, 800 - 44 - 290, 375, 290 }, 320 },
        { "pause, P = 44", pause(window, 44), { 0, 800 - 290, 375, 290 }, 320 },
        { "pause, P = 10", pause(window, 10), { 0, 800 - 34 - 290, 375, 290 }, 320 },
        // The arrow's tip 50 above the box's bottom lands on the button's top, centred over it.
        { "pause over its button", pause(window, 0, QRectF(280, 700, 40, 40)), { 0, 700 + 50 - 290, 375, 290 }, 300 - 12 },
        { "pause over a button at the column's edge", pause(window, 0, QRectF(360, 700, 40, 40)), { 0, 700 + 50 - 290, 375, 290 }, 375 - 24 },
        { "tempo", tempo(window, 0), { 0, 800 - 50 - 290, 375, 290 }, 41 },
        { "volume", volume(window, 0), { 0, 800 - 50 - 290, 375, 290 }, 97 },
        { "loop", loop(window, 0), { 0, 800 - 50 - 290, 375, 290 }, 255 },
        { "summary", summary(window, 300), { 430, 0, 340, 800 - 240 }, 276 },
        { "summary near the bottom", summary(window, 40), { 430, 0, 340, 800 }, 276 },
        { "courses tab", tabBar(window, 1), { 0, 0, 375, 800 }, 128.625 },
        { "activity tab", tabBar(window, 2), { 0, 0, 375, 800 }, 222.375 },
    };
    for (const Case& c : cases)
    {
        // Puts the row's name into a failure message; the checks below are shared by the whole
        // table and would not tell which row failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.bubble.box, c.box);
        // The offsets built from thirds have no exact binary value, so a difference of a few
        // last-place units is accepted.
        EXPECT_DOUBLE_EQ(c.bubble.arrowOffset, c.arrowOffset);
        EXPECT_EQ(c.bubble.arrow, Arrow::down);
    }
    // The lift makes up what the argument leaves of 44: 10 gives 34, so that pause box ends at 800
    // - 34 = 766, while 44 needs no lift and the box ends at the window's edge.
    EXPECT_EQ(pauseLift(44), 0);
    EXPECT_EQ(pauseLift(10), 34);
    // The arrow is centred on the anchor, 100 + 60 / 2 - 12 = 118, and starts at its lower edge,
    // 300 + 40 = 340. The card begins 18 further down, which leaves the arrow its space.
    EXPECT_EQ(underAnchor(QRectF(100, 300, 60, 40)).arrowTopLeft, QPointF(118, 340));
    EXPECT_EQ(underAnchor(QRectF(100, 300, 60, 40)).cardTop, 358);
}

TEST(TutorialPlacementTest, HighwayBubblesAroundThePlayAreasCentre)
{
    // The play area begins at 376, so its centre in a window of 1000 is (376 + 1000) / 2 = 688.
    EXPECT_EQ(playAreaCentre(1000), 688);
    // The overlay is 616 wide at this window size. This bubble starts 24 left of the overlay's
    // left quarter, 688 - 154 - 24 = 510; the next one ends at the overlay's right edge, 688 + 308
    // - 240 = 756.
    EXPECT_DOUBLE_EQ(highway(HighwayTopic::tensionRod, 1000).left, 510);
    EXPECT_DOUBLE_EQ(highway(HighwayTopic::allTensionRods, 1000).left, 756);
    EXPECT_DOUBLE_EQ(highway(HighwayTopic::songPassed, 1000).left, 688 + 154 - 240 + 24);
    EXPECT_TRUE(highway(HighwayTopic::songPassed, 1000).tailRight);
    EXPECT_EQ(highway(HighwayTopic::realtimeFeedback, 1000).top, 120);
    EXPECT_EQ(highway(HighwayTopic::progress, 1000).closeAfterMs, 5000);
    EXPECT_EQ(highway(HighwayTopic::tensionRod, 1000).closeAfterMs, 7000);
    // In a window whose play area (455 wide) is narrower than the highway, the offsets follow the narrowed top
    // overlay: the rightmost bubble ends at the window's edge.
    EXPECT_DOUBLE_EQ(highway(HighwayTopic::allTensionRods, 831).left + 240, 831);
    // The centre is (376 + 831) / 2 = 603.5 and a quarter of the narrowed overlay is 113.75, which
    // gives 465.75. Keeping the wide window's quarter of 154 would give 425.5.
    EXPECT_DOUBLE_EQ(highway(HighwayTopic::tensionRod, 831).left, 603.5 - 455 / 4.0 - 24);
}

using TutorialDialogsTest = DialogsFixture;

// A downward bubble as the user sees it: the card at the box's bottom, the orange strip under it, the orange
// arrow at its offset, 50 above the box's bottom edge.
TEST_F(TutorialDialogsTest, DownwardBubbleStandsAtItsPlaceWithStripAndArrow)
{
    bool closed = false;
    markWhenDone(TutorialDialogs::showPauseDialog(), &closed);
    // Lets the fade-in finish, so that the colours read from the screenshot are not blended with
    // the page behind.
    advance(DismissibleDialogRoute::fadeMs);
    auto* bubble = root->findChild<TutorialDialog*>("tutorialDialog");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->geometry(), QRect(0, 800 - 44 - 290, 375, 290));
    EXPECT_EQ(bubble->findChild<QLabel*>("tutorialTitle")->text(), "Pause Song");
    EXPECT_EQ(bubble->button()->text(), "Done");
    const QImage shot = root->grab().toImage();
    saveArtefact(shot, "tutorial-bubble-down.png");
    // The card's geometry is relative to the bubble. Adding the bubble's position makes it
    // comparable with the bubble's own geometry and with points in the root's screenshot.
    const QRect card = bubble->card()->geometry().translated(bubble->pos());
    // The 68 is made of the 50 below the arrow's tip and the arrow's 18 of height, so the arrow
    // begins where the card ends.
    EXPECT_EQ(card.bottom(), bubble->geometry().bottom() - 68);
    EXPECT_EQ(shot.pixelColor(card.left() + 40, card.bottom() - 3), TutorialDialog::orange) << "the strip";
    EXPECT_EQ(shot.pixelColor(card.left() + 40, card.top() + 40), QColor(Qt::white));
    const QRectF arrow = bubble->arrowRect().translated(bubble->pos());
    EXPECT_EQ(arrow.left(), 320);
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, while
    // QRectF::bottom() is top + height. The + 1 brings both to the same measure: 755 + 1 - 50 =
    // 706.
    EXPECT_EQ(arrow.bottom(), bubble->geometry().bottom() + 1 - 50);
    // Six pixels above the tip the arrow is wide enough for its middle to show the full colour; at
    // the tip itself the edge would blend in.
    EXPECT_EQ(shot.pixelColor(QPointF(arrow.center().x(), arrow.bottom() - 6).toPoint()), TutorialDialog::orange) << "the arrow";

    QTest::mouseClick(bubble, Qt::LeftButton, {}, QPoint(20, 20)); // beside the card
    // The route fades out first and the waiting task is resumed through the event loop, so both
    // steps are needed before the flag can be read.
    advance(DismissibleDialogRoute::fadeMs);
    QApplication::processEvents();
    EXPECT_TRUE(closed);
}

// One task covers three bubbles. It has to resume after a bubble closes, whichever way that
// happened, and it finishes after the third.
TEST_F(TutorialDialogsTest, ASequenceGoesOnAfterEachBubbleClosesByButtonOrOutside)
{
    bool done = false;
    markWhenDone(TutorialDialogs::showPracticeControlsTutorial(), &done);
    const char* titles[] = { "Adjust Tempo", "Adjust Volume", "Loop Sections" };
    for (int i = 0; i < 3; ++i)
    {
        advance(DismissibleDialogRoute::fadeMs);
        // Looked up again in each round, because the next bubble is a new page on a new route.
        auto* bubble = qobject_cast<TutorialDialog*>(root->current()->page());
        ASSERT_NE(bubble, nullptr) << i;
        EXPECT_EQ(bubble->findChild<QLabel*>("tutorialTitle")->text(), titles[i]);
        EXPECT_EQ(bubble->button()->text(), i < 2 ? "Next" : "Done");
        // The middle bubble is closed by a click at x = 1100, far right of the 375 column, the
        // other two by their button. A sequence that took an outside click for a cancel would stop
        // here and fail the next round.
        if (i == 1)
            QTest::mouseClick(root->current()->stage(), Qt::LeftButton, {}, QPoint(1100, 20));
        else
            QTest::mouseClick(bubble->button(), Qt::LeftButton);
        advance(DismissibleDialogRoute::fadeMs);
        QApplication::processEvents();
    }
    EXPECT_TRUE(done);
}

TEST_F(TutorialDialogsTest, HighwayBubblesCloseThemselvesAfterTheirDelay)
{
    for (auto [show, ms] : { std::pair { &TutorialDialogs::showTensionRodDialog, 7000 },
             std::pair { &TutorialDialogs::showRealtimeFeedbackDialog, 5000 } })
    {
        bool closed = false;
        markWhenDone(show(), &closed);
        advance(DismissibleDialogRoute::fadeMs);
        auto* bubble = qobject_cast<HighwayTutorialBubbleWidget*>(root->current()->page());
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->objectName(), "highwayTutorialBubble");
        // The expected place is computed for the test window's width of 1200, so this checks that
        // the widget uses the placement function's result; the numbers themselves are checked in
        // the placement test.
        const HighwayBubble place = TutorialPlacement::highway(ms == 7000 ? HighwayTopic::tensionRod : HighwayTopic::realtimeFeedback, 1200);
        EXPECT_EQ(bubble->geometry().topLeft(), QPointF(place.left, place.top).toPoint());
        EXPECT_EQ(bubble->width(), int(place.width)) << "the text wraps inside the bubble's width";
        EXPECT_FALSE(bubble->flipped()) << "the tail at the left";
        auto* text = qobject_cast<QLabel*>(bubble->content());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), ms == 7000 ? texts().tutorialAchievement1() : texts().tutorialFeedbackTitle());
        EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_GE(bubble->bodyRect().top(), int(HighwayBubblePainter::tailDepth)) << "room for the tail above";
        // The delay counts from the moment of showing, fade-in included. After the fade already
        // spent, this brings the clock to 6999 of 7000 ms, or 4999 of 5000, and the single
        // millisecond below starts the close.
        advance(ms - DismissibleDialogRoute::fadeMs - 1);
        EXPECT_FALSE(closed);
        advance(1);
        advance(DismissibleDialogRoute::fadeMs);
        QApplication::processEvents();
        EXPECT_TRUE(closed);
    }
    // The song-passed bubble stands right of the centre with its tail mirrored to the right.
    bool passedClosed = false;
    markWhenDone(TutorialDialogs::showSongPassedDialog(), &passedClosed);
    advance(DismissibleDialogRoute::fadeMs);
    auto* mirrored = qobject_cast<HighwayTutorialBubbleWidget*>(root->current()->page());
    ASSERT_NE(mirrored, nullptr);
    EXPECT_TRUE(mirrored->flipped());
    const QImage shot = root->grab().toImage();
    saveArtefact(shot, "highway-tutorial-bubble.png");
    const QRect body = mirrored->bodyRect().translated(mirrored->pos());
    // Four pixels in from the left edge at half height lies in the margin beside the text, so the
    // plain body colour is read.
    EXPECT_EQ(shot.pixelColor(body.left() + 4, body.center().y()), QColor(0xFFFF7F00)) << "the orange body";
    advance(7000);
    advance(DismissibleDialogRoute::fadeMs);
    QApplication::processEvents();
    EXPECT_TRUE(passedClosed);

    // Closed early by a click outside: the later delay touches nothing.
    bool closed = false;
    markWhenDone(TutorialDialogs::showProgressDialog(), &closed);
    advance(DismissibleDialogRoute::fadeMs);
    // Closes the bubble well before its 5000 ms are over, which leaves the timed close still
    // pending when the next page is pushed.
    QTest::mouseClick(root->current()->stage(), Qt::LeftButton, {}, QPoint(5, 700));
    advance(DismissibleDialogRoute::fadeMs);
    auto* next = new QLabel("next page");
    root->push(new PageRoute(next));
    // Runs past the 5000 ms. A timed close that simply popped the top route would now take the new
    // page away.
    advance(6000);
    EXPECT_EQ(root->current()->page(), next) << "the pending close left the next page alone";
}

TEST_F(TutorialDialogsTest, APanelsExplanationStandsOverOrUnderItsAnchorAndDoneClosesIt)
{
    for (const bool above : { true, false })
    {
        SCOPED_TRACE(above ? "above" : "under");
        bool closed = false;
        markWhenDone(TutorialDialogs::showPanelInfo(above, 300, 60, "Progress", "How your attempts went."), &closed);
        advance(DismissibleDialogRoute::fadeMs);
        auto* bubble = qobject_cast<TutorialDialog*>(root->current()->page());
        ASSERT_NE(bubble, nullptr);
        // The gap of 300 shifts a box of full window height: above the anchor it spans -300 to
        // 500, under it 300 to 1100.
        EXPECT_EQ(bubble->geometry(), QRect(0, above ? -300 : 300, 375, 800)) << "moved by the gap, as high as the window";
        EXPECT_EQ(bubble->content().arrow, above ? Arrow::down : Arrow::up);
        EXPECT_DOUBLE_EQ(bubble->content().arrowOffset, 60);
        EXPECT_EQ(bubble->findChild<QLabel*>("tutorialTitle")->text(), "Progress");
        EXPECT_EQ(bubble->button()->text(), "Done");
        bubble->button()->click();
        advance(DismissibleDialogRoute::fadeMs);
        QApplication::processEvents();
        EXPECT_TRUE(closed);
    }
}

TEST_F(TutorialDialogsTest, TabBarPagesPointAtTheirTabs)
{
    for (auto page : { BottomTutorialDialog::Page::exploreCourses, BottomTutorialDialog::Page::exploreActivity })
    {
        // The loop variable hides the fixture's `page` widget, which is why it is reached through
        // `this->page`.
        BottomTutorialDialog::show(page == BottomTutorialDialog::Page::exploreCourses ? static_cast<QWidget*>(this->page) : this->page, page);
        advance(DismissibleDialogRoute::fadeMs);
        auto* bubble = qobject_cast<TutorialDialog*>(root->current()->page());
        ASSERT_NE(bubble, nullptr);
        const bool first = page == BottomTutorialDialog::Page::exploreCourses;
        EXPECT_EQ(bubble->findChild<QLabel*>("tutorialTitle")->text(), first ? "Explore Courses" : "Explore Activity");
        EXPECT_EQ(bubble->button()->text(), first ? "Next" : "Done");
        EXPECT_DOUBLE_EQ(bubble->arrowRect().left(), first ? 128.625 : 222.375);
        EXPECT_EQ(bubble->geometry(), QRect(0, 0, 375, 800));
        // Removes the bubble directly without pressing its button, so the two pages are tested
        // independently of each other.
        root->pop();
        advance(DismissibleDialogRoute::fadeMs);
    }
}

TEST_F(TutorialDialogsTest, AchievementBubbleHangsUnderItsAnchor)
{
    auto* anchor = new QWidget(page);
    anchor->setGeometry(100, 300, 60, 40);
    // A child added to a parent that is already visible stays hidden until it is shown.
    anchor->show();
    // Switching the language gives the button check its meaning: a translated label would differ
    // from "OK" here, while the title is expected in the current language.
    useGerman();
    AchievementTutorialDialog::show(true, anchor);
    advance(DismissibleDialogRoute::fadeMs);
    auto* bubble = qobject_cast<AchievementTutorialDialog*>(root->current()->page());
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->arrowRect().topLeft(), QPointF(118, 340));
    EXPECT_EQ(bubble->card()->geometry().topLeft(), QPoint(16, 358));
    EXPECT_EQ(bubble->card()->button()->text(), "OK") << "the same in every language";
    EXPECT_EQ(bubble->findChild<QLabel*>("tutorialTitle")->text(), texts().tensionRods());
    QTest::mouseClick(bubble->card()->button(), Qt::LeftButton);
    advance(DismissibleDialogRoute::fadeMs);
    // One route left means that the button removed the bubble and kept the page below.
    EXPECT_EQ(root->depth(), 1);
}

} // namespace
