/*
 * Exercises toasts, notification banners and the pull-to-refresh indicator against a clock that
 * moves only through advance(). The card tests show a card from a context widget, find it among
 * the overlay entries of the navigator that context belongs to, then step through slide-in,
 * lifetime and exit. The refresh tests use a second fixture around a long list, whose refresh
 * action is a coroutine held open until a flag is set, so that each mode can be looked at in turn.
 * Closed cards go through deferred deletion, so those events are sent by hand before a QPointer is
 * expected to be null.
 */
#include "utils/Scheduler.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageRoute.h"
#include "widgets/TambrixNotification.h"
#include "widgets/TambrixRefreshIndicator.h"
#include "widgets/TambrixToast.h"
#include "widgets/TambrixToastWidget.h"
#include "widgets/elements/StyledText.h"

#include "MainLayoutFixture.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class FeedbackTest : public MainLayoutFixture
{
protected:
    // Picks entries by qobject_cast, so toasts and banners in one navigator are told apart, and
    // keeps the navigator's order, which the stacking test reads as oldest first. The pointers are
    // a snapshot and own nothing: a test that outlives a card must hold it in a QPointer.
    template <typename T> std::vector<T*> entries(Navigator* navigator)
    {
        std::vector<T*> found;
        for (QWidget* entry : navigator->overlayEntries())
            if (auto* typed = qobject_cast<T*>(entry))
                found.push_back(typed);
        return found;
    }

    // Belongs to the root navigator's own page, so a card shown from here lands in root and not in
    // the column.
    QWidget* freePlayContext() const { return freePlay; }
};

TEST_F(FeedbackTest, ToastFromTheColumnCoversTheColumnAndLeavesAfterTenSeconds)
{
    TambrixToast::showToast(tabPage, "No connection");
    auto toasts = entries<TambrixToastWidget>(column);
    ASSERT_EQ(toasts.size(), 1u);
    QPointer<TambrixToastWidget> toast = toasts[0];
    EXPECT_EQ(toast->width(), 375);
    EXPECT_TRUE(entries<TambrixToastWidget>(root).empty());
    EXPECT_LT(toast->y(), 0); // slides down from above its place
    advance(OverlayCard::animationMs);
    EXPECT_EQ(toast->y(), 0);
    // animationMs has already passed, so this stops the clock at lifetimeMs - 1 since the show:
    // the lifetime counts from the show, not from the end of the slide-in.
    advance(OverlayCard::lifetimeMs - OverlayCard::animationMs - 1);
    EXPECT_FALSE(toast->isDismissing());
    advance(1);
    EXPECT_TRUE(toast->isDismissing());
    advance(OverlayCard::animationMs);
    QApplication::processEvents();
    // processEvents() outside a running event loop leaves deferred deletes queued, so they are
    // asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(toast.isNull());
}

// Slide and fade follow the ease-out curve, cubic Bézier (0, 0) (0.58, 1): 0.685 of the way at half time, where
// a cubic ease-out would be at 0.875 already.
TEST_F(FeedbackTest, CardsSlideAndFadeInThroughTheEaseOutCurve)
{
    TambrixToast::showToast(tabPage, "No connection");
    TambrixNotification::show(freePlayContext(), "Sensors connected", "Ready.", {});
    OverlayCard* toast = entries<TambrixToastWidget>(column).at(0);
    OverlayCard* banner = entries<TambrixNotification>(root).at(0);
    // A card starts 0.3 of its height above its place, so adding that back before the clock moves
    // gives the resting y. A banner 100 high that starts at -10 rests at 20.
    const int bannerRest = banner->y() + qRound(0.3 * banner->height());
    advance(OverlayCard::animationMs / 2);
    // At half time the curve's parameter s is about 0.626, and 3s² - 2s³ then gives about 0.685.
    const double eased = 0.6846;
    for (OverlayCard* card : { toast, banner })
    {
        auto* fade = qobject_cast<QGraphicsOpacityEffect*>(card->graphicsEffect());
        ASSERT_NE(fade, nullptr);
        // The tolerance keeps both a linear fade (0.5) and a cubic ease-out (0.875) out of range.
        EXPECT_NEAR(fade->opacity(), eased, 0.04);
    }
    // What is left of the slide is 0.3 of the height times the uneased rest: a toast 100 high
    // stands at about -9.5.
    EXPECT_NEAR(toast->y(), -0.3 * toast->height() * (1 - eased), 2);
    EXPECT_NEAR(banner->y(), bannerRest - 0.3 * banner->height() * (1 - eased), 2);
}

// Square top corners; bottom corners are quarter circles of radius 20 (a point 5.5 points in along the corner's
// diagonal lies outside such a circle).
TEST_F(FeedbackTest, ToastHasRoundBottomCornersOfRadiusTwenty)
{
    TambrixToast::showToast(tabPage, "No connection");
    TambrixToastWidget* toast = entries<TambrixToastWidget>(column).at(0);
    advance(OverlayCard::animationMs);
    QImage card(toast->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this the alpha read at the corners would
    // mean nothing.
    card.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, which would otherwise fill the corners
    // behind the card.
    toast->render(&card, QPoint(), QRegion(), QWidget::DrawChildren);
    const int w = card.width();
    const int h = card.height();
    // The pixel's centre is 5.5 in from both edges, so 14.5 from the circle's centre on each axis:
    // 14.5 × √2 is about 20.5, just outside a radius of 20.
    for (const QPoint corner : { QPoint(5, h - 6), QPoint(w - 6, h - 6) })
        EXPECT_LT(qAlpha(card.pixel(corner)), 128) << corner.x() << "," << corner.y();
    // Two pixels further in, the distance is 12.5 × √2, about 17.7, well inside the arc, so the
    // pixel is fully opaque. The two top points are the very corners and prove them square.
    for (const QPoint inside : { QPoint(7, h - 8), QPoint(w - 8, h - 8), QPoint(0, 0), QPoint(w - 1, 0) })
        EXPECT_EQ(qAlpha(card.pixel(inside)), 255) << inside.x() << "," << inside.y();
}

TEST_F(FeedbackTest, ClosedToastIsGoneAfterItsExitAndTheLateTimerDoesNothing)
{
    TambrixToast::showToast(tabPage, "Upload failed");
    QPointer<TambrixToastWidget> toast = entries<TambrixToastWidget>(column).at(0);
    // Stops well short of the lifetime, so that the button and not the timer starts the exit.
    advance(5000);
    QTest::mouseClick(toast->closeButton(), Qt::LeftButton);
    advance(OverlayCard::animationMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(toast.isNull());
    advance(5000); // the ten-second timer fires on nothing
    EXPECT_TRUE(entries<TambrixToastWidget>(column).empty());
}

TEST_F(FeedbackTest, TwoToastsStackTheLaterAbove)
{
    TambrixToast::showToast(tabPage, "First");
    // The gap gives the two toasts different ends of life, which the last check depends on.
    advance(500);
    TambrixToast::showToastWithImage(tabPage, "Second", "assets/images/general/connection-issue.png");
    auto toasts = entries<TambrixToastWidget>(column);
    ASSERT_EQ(toasts.size(), 2u);
    advance(OverlayCard::animationMs);
    EXPECT_TRUE(toasts[0]->isVisible());
    EXPECT_TRUE(toasts[1]->isVisible());
    // The later one is on top where they overlap.
    QWidget* top = column->childAt(QPoint(150, 10));
    // childAt() gives the deepest widget, perhaps a label within a card, so the walk goes up to
    // the toast that holds it, or to null if there is none.
    while (top != nullptr && qobject_cast<TambrixToastWidget*>(top) == nullptr)
        top = top->parentWidget();
    EXPECT_EQ(top, toasts[1]);
    // Each leaves on its own clock.
    advance(OverlayCard::lifetimeMs - 500 - OverlayCard::animationMs + OverlayCard::animationMs);
    // The clock now stands at lifetimeMs + animationMs for the first toast, which is the end of
    // its exit. The second is 500 ms younger, so its exit is not over and it still counts as an
    // entry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(entries<TambrixToastWidget>(column).size(), 1u);
}

// A long message wraps inside the column at body large's line height, and the card grows to hold every line.
TEST_F(FeedbackTest, ALongToastMessageWrapsAtItsLineHeightAndTheCardHoldsIt)
{
    const QString message = "The drum kit lost its connection; check that it is switched on and close to the computer";
    TambrixToast::showToast(tabPage, message);
    TambrixToastWidget* toast = entries<TambrixToastWidget>(column).at(0);
    advance(OverlayCard::animationMs);
    // Lets the layout settle, since the text's width decides how many lines there are.
    QApplication::processEvents();
    StyledText* text = nullptr;
    for (StyledText* candidate : toast->findChildren<StyledText*>())
        if (candidate->text() == message)
            text = candidate;
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->lineHeight(), 15 * 1.5);
    const auto lines = text->baselines(text->width()).size();
    EXPECT_GE(lines, 2u);
    // The height is rounded up once for the whole text, not per line: two lines take 45, three
    // take 67.5 and so 68.
    EXPECT_EQ(text->height(), static_cast<int>(std::ceil(lines * 15 * 1.5)));
    // 16 points of padding above and below are the least the card must add to the text.
    EXPECT_GE(toast->height(), text->height() + 2 * 16);
}

TEST_F(FeedbackTest, ToastWithDescriptionRunsItsTapAction)
{
    int taps = 0;
    TambrixToast::showToastWithDescription(tabPage, "Invitation sent", [&] { ++taps; });
    TambrixToastWidget* toast = entries<TambrixToastWidget>(column).at(0);
    advance(OverlayCard::animationMs);
    QTest::mouseClick(toast, Qt::LeftButton, {}, QPoint(toast->width() / 2, toast->height() / 2));
    EXPECT_EQ(taps, 1);
    // The description is looked for among all the labels, so the test does not depend on their
    // order in the card.
    const auto labels = toast->findChildren<StyledText*>();
    bool described = false;
    for (StyledText* label : labels)
        described |= label->text() == TambrixToast::invitationDescription;
    EXPECT_TRUE(described);
}

TEST_F(FeedbackTest, BannerLeavesAfterTenSecondsAndNoLongerCatchesClicks)
{
    int taps = 0;
    TambrixNotification::show(freePlayContext(), "Headphones", "Connected", [&] { ++taps; });
    auto banners = entries<TambrixNotification>(root);
    ASSERT_EQ(banners.size(), 1u);
    QPointer<TambrixNotification> banner = banners[0];
    advance(OverlayCard::animationMs);
    EXPECT_EQ(banner->x(), TambrixNotification::margin);
    EXPECT_EQ(banner->y(), TambrixNotification::margin);
    // geometry() is in the parent's coordinates, which suits root->childAt() below, while rect()
    // on the next line is in the banner's own. The point is stored now because the banner is gone
    // when it is needed.
    const QPoint inside = banner->geometry().center();
    QTest::mouseClick(banner, Qt::LeftButton, {}, banner->rect().center());
    EXPECT_EQ(taps, 1);
    advance(OverlayCard::lifetimeMs + OverlayCard::animationMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(banner.isNull());
    // Something else may well lie at this point, so only a banner found on the way up through the
    // parents would fail the test.
    QWidget* there = root->childAt(inside);
    while (there != nullptr && qobject_cast<TambrixNotification*>(there) == nullptr)
        there = there->parentWidget();
    EXPECT_EQ(there, nullptr);
}

TEST_F(FeedbackTest, BannerFlungUpFastLeavesAndSlowStays)
{
    TambrixNotification::show(tabPage, "Sensor", "Battery low", {});
    QPointer<TambrixNotification> banner = entries<TambrixNotification>(column).at(0);
    advance(OverlayCard::animationMs);
    // Negative speeds point upwards, and the limit lies between 399 and 401. The same banner takes
    // all three drags, so the first two must leave it undisturbed for the third to mean anything.
    banner->dragEnded(-399);
    EXPECT_FALSE(banner->isDismissing());
    banner->dragEnded(300); // downwards
    EXPECT_FALSE(banner->isDismissing());
    banner->dragEnded(-401);
    EXPECT_TRUE(banner->isDismissing());
}

// A list that answers its refresh action only when the test says so.
struct PendingRefresh
{
    // Counts starts, not completions: it goes up before the action first waits.
    int calls = 0;
    // Read again at each 10 ms step, so setting it has no effect until the clock moves.
    bool release = false;
};

// Adds a scrollable list in an indicator to the window fixture, with a refresh action that the
// test can keep running for as long as it likes.
class RefreshTest : public FeedbackTest
{
protected:
    void SetUp() override
    {
        // Must come first, as it installs the manual scheduler that later steps rely on.
        FeedbackTest::SetUp();
        list = new QListWidget;
        for (int i = 0; i < 100; ++i)
            list->addItem(QString("row %1").arg(i));
        // A coroutine lambda reaches its captures through the closure object, not through its own
        // frame, so the closure has to stay alive until the action has finished.
        indicator = new TambrixRefreshIndicator(list, [this]() -> QCoro::Task<> {
            ++pending.calls;
            while (!pending.release)
                co_await waitTurn();
        });
        indicator->resize(375, 600);
        indicator->show();
        // The viewport has its final height only after this, and extent() and with it every pull
        // distance derive from that height.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // A refresh still running ends before its indicator goes, instead of being left waiting for good.
        pending.release = true;
        // One turn of the waiting loop lasts 10 ms, so this step is just enough for it to wake,
        // see the flag and return.
        advance(10);
        // Goes before the base TearDown, which takes the shared scheduler away.
        delete indicator;
        FeedbackTest::TearDown();
    }
    // Waits one step of the manual scheduler.
    struct Turn
    {
        ManualScheduler* scheduler;
        // Never ready, so each wait really suspends and the loop cannot spin without the clock
        // moving.
        bool await_ready() const { return false; }
        // The handle is resumed from within scheduler->advance(), so the action continues on the
        // test's own call stack.
        void await_suspend(std::coroutine_handle<> handle) { scheduler->schedule(std::chrono::milliseconds(10), nullptr, [handle] { handle.resume(); }); }
        void await_resume() const {}
    };
    Turn waitTurn() { return { &scheduler }; }

    double extent() const { return list->viewport()->height(); }
    // Imitates a drag that begins at the top edge. Overscroll past the top is negative, so callers
    // give a positive distance and the sign is turned here.
    void pull(double points)
    {
        indicator->scrollStarted(true);
        indicator->overscrolled(-points);
    }

    QListWidget* list = nullptr;
    TambrixRefreshIndicator* indicator = nullptr;
    PendingRefresh pending;
};

TEST_F(RefreshTest, ShortPullSnapsBackWithoutRefreshing)
{
    // Arming takes a sixth of the viewport: at a height of 600 that is 100, and this pull would be
    // 98.
    pull(extent() / 6 - 2);
    EXPECT_EQ(indicator->mode(), RefreshIndicatorMode::drag);
    indicator->scrollEnded();
    // A step of zero runs what is already due, and the posted events, without using up any of the
    // dismissal time.
    advance(0);
    EXPECT_EQ(indicator->mode(), RefreshIndicatorMode::canceled);
    advance(TambrixRefreshIndicator::dismissMs);
    // An empty mode is the idle state, in which a new pull can begin.
    EXPECT_FALSE(indicator->mode().has_value());
    EXPECT_EQ(pending.calls, 0);
}

TEST_F(RefreshTest, PullPastASixthRefreshesOnceAndShrinksAwayWhenDone)
{
    pull(extent() / 6 + 2);
    EXPECT_EQ(indicator->mode(), RefreshIndicatorMode::armed);
    EXPECT_EQ(indicator->side(), TambrixRefreshIndicator::Side::top);
    indicator->scrollEnded();
    EXPECT_EQ(indicator->mode(), RefreshIndicatorMode::snap);
    advance(TambrixRefreshIndicator::snapMs);
    EXPECT_EQ(indicator->mode(), RefreshIndicatorMode::refresh);
    // However far the pull went, the snap ends at two thirds, the position at which the indicator
    // arms.
    EXPECT_NEAR(indicator->position(), 2.0 / 3.0, 1e-9);
    advance(1000);
    EXPECT_EQ(indicator->mode(), RefreshIndicatorMode::refresh); // the spinner stays while the action runs
    // A new pull is ignored meanwhile.
    pull(extent());
    EXPECT_EQ(indicator->mode(), RefreshIndicatorMode::refresh);
    pending.release = true;
    // The first step wakes the action so that it sees the flag; the zero step lets whatever
    // follows its completion run before the mode is read.
    advance(10);
    advance(0);
    EXPECT_EQ(indicator->mode(), RefreshIndicatorMode::done);
    advance(100);
    EXPECT_GT(indicator->scale(), 0);
    EXPECT_LT(indicator->scale(), 1);
    advance(100);
    EXPECT_FALSE(indicator->mode().has_value());
    // Also proves that the pull made during the refresh was dropped and not queued for later.
    EXPECT_EQ(pending.calls, 1);
}

// The spinner (radius 10) sits 40 points below the edge once revealed; the reveal factor runs to 1.5, so a pull
// beyond the arming point carries the spinner further down, and the refresh brings it back to 40.
TEST_F(RefreshTest, SpinnerFollowsTheRevealFactorAndRefreshesFortyPointsIn)
{
    // The middle of the spinner's painted rows in the list's middle column.
    auto spinnerCentre = [this]() -> double {
        // Scans 25 columns around the middle, enough for a spinner 20 wide, in the upper half of
        // the picture only. Gives -1 when no row matches, which no expected position comes near.
        const QImage shot = indicator->grab().toImage();
        auto spinnerGrey = [](QRgb p) {
            // Grey means that the three channels differ by less than 8; the limit of 235 leaves
            // out white and very light backgrounds.
            return qRed(p) < 235 && std::abs(qRed(p) - qGreen(p)) < 8 && std::abs(qGreen(p) - qBlue(p)) < 8;
        };
        int first = -1;
        int last = -1;
        for (int y = 3; y < shot.height() / 2; ++y) // below the list's frame
            for (int x = shot.width() / 2 - 12; x <= shot.width() / 2 + 12; ++x)
                if (spinnerGrey(shot.pixel(x, y)))
                {
                    // first keeps the earliest matching row while last moves on with each match.
                    first = first < 0 ? y : first;
                    last = y;
                }
        // The added 1 counts the last row in full: rows 30 to 49 have their middle at 40.
        return first < 0 ? -1 : (first + last + 1) / 2.0;
    };
    const double box = TambrixRefreshIndicator::indicatorInset + 2 * TambrixRefreshIndicator::spinnerRadius;
    pull(extent() * TambrixRefreshIndicator::dragContainerExtent); // position 1: revealed 1.5 times
    // The factor of 1.5 used below holds only at position 1, so the test stops here if that is not
    // reached.
    ASSERT_NEAR(indicator->position(), 1.0, 1e-9);
    // With the spinner's centre at 40 and a radius of 10 the box is 50 high, so the centre is
    // expected at 1.5 × 50 - 10 = 65.
    EXPECT_NEAR(spinnerCentre(), 1.5 * box - TambrixRefreshIndicator::spinnerRadius, 2);
    indicator->scrollEnded();
    advance(TambrixRefreshIndicator::snapMs);
    ASSERT_EQ(indicator->mode(), RefreshIndicatorMode::refresh);
    EXPECT_NEAR(spinnerCentre(), TambrixRefreshIndicator::indicatorInset + TambrixRefreshIndicator::spinnerRadius, 2);
    pending.release = true;
}

TEST_F(RefreshTest, ArmedStaysArmedWhenPushedBackALittle)
{
    pull(extent() / 6 + 10);
    indicator->scrollUpdated(extent() / 6, true); // back up, but still at the top
    EXPECT_EQ(indicator->mode(), RefreshIndicatorMode::armed);
    // While armed the position has two thirds as its floor, so a small move back does not disarm
    // the indicator.
    EXPECT_GE(indicator->position(), 2.0 / 3.0);
}

TEST_F(RefreshTest, PullingAwayFromTheTopDoesNothing)
{
    // Any value above 0 means the list is not at its top, so the same pull that would arm it
    // elsewhere is ignored.
    list->verticalScrollBar()->setValue(20);
    pull(extent());
    EXPECT_FALSE(indicator->mode().has_value());
}

TEST_F(RefreshTest, MouseDragAtTheTopPulls)
{
    QWidget* viewport = list->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 10));
    // A move event has no button of its own; the held left button is passed in the buttons
    // argument, which is what makes this a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 10 + extent() / 6 + 10), QPointF(), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    EXPECT_EQ(indicator->mode(), RefreshIndicatorMode::armed);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(100, 10 + int(extent() / 6) + 10));
    advance(TambrixRefreshIndicator::snapMs);
    EXPECT_EQ(pending.calls, 1);
    pending.release = true;
    // Two turns of the loop, so the action ends within the test.
    advance(20);
}

TEST_F(FeedbackTest, HorizontalListNeverRefreshes)
{
    auto* list = new QListWidget;
    // Declared before the indicator, whose action holds a reference to it, and so destroyed after
    // it.
    int calls = 0;
    TambrixRefreshIndicator indicator(list, [&]() -> QCoro::Task<> { ++calls; co_return; }, Qt::Horizontal);
    indicator.resize(300, 300);
    indicator.scrollStarted(true);
    indicator.overscrolled(-300);
    indicator.scrollEnded();
    // Long enough for a wrongly started snap to reach the action and be counted.
    advance(1000);
    EXPECT_FALSE(indicator.mode().has_value());
    EXPECT_EQ(calls, 0);
}

} // namespace

namespace {

TEST_F(FeedbackTest, ListGrowingUpwardsIsPulledAtItsBottom)
{
    auto* list = new QListWidget;
    for (int i = 0; i < 100; ++i)
        list->addItem(QString("message %1").arg(i));
    int calls = 0;
    // The last argument marks a list that grows upwards, which moves the pulling edge from top to
    // bottom.
    TambrixRefreshIndicator indicator(list, [&]() -> QCoro::Task<> { ++calls; co_return; }, Qt::Vertical, true);
    indicator.resize(375, 600);
    indicator.show();
    QApplication::processEvents();
    list->verticalScrollBar()->setValue(0); // away from the bottom: nothing
    indicator.scrollStarted(true);
    EXPECT_FALSE(indicator.mode().has_value());

    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QWidget* viewport = list->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 500));
    // Everything is mirrored here: the pointer moves up, by a sixth of the viewport and 10 points
    // more, to arm the bottom side.
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 500 - viewport->height() / 6.0 - 10), QPointF(), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    EXPECT_EQ(indicator.mode(), RefreshIndicatorMode::armed);
    EXPECT_EQ(indicator.side(), TambrixRefreshIndicator::Side::bottom);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(100, 300));
    advance(TambrixRefreshIndicator::snapMs);
    // Lets work that fell due at the end of the snap run before the calls are counted.
    advance(0);
    EXPECT_EQ(calls, 1);
}

} // namespace
