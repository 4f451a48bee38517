/*
 * Drives the navigators and their routes in the window of the main layout, where the root
 * navigator holds a page with a narrower navigator inside it. Each test pushes from a context
 * widget, which decides the navigator used, then advances the manual clock and reads the page's
 * geometry, opacity or stack depth. Form sheets bring a navigator of their own and popups go to
 * the root, so several tests check which stack has changed. The later tests cover the page
 * scaffold: its bar items, its title and the back button it adds by itself.
 */
#include "utils/Scheduler.h"
#include "utils/navigation/FadePageRoute.h"
#include "utils/navigation/FadeRoute.h"
#include "utils/navigation/FormSheetRoute.h"
#include "utils/navigation/HeroDialogRoute.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/OutsideClickWatcher.h"
#include "utils/navigation/PageRoute.h"
#include "utils/navigation/PopupRoute.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/animation/Tween.h"

#include "MainLayoutFixture.h"
#include "SelfFillingPage.h"
#include "TaskMarks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using NavigationTest = MainLayoutFixture;

// One row of the table below: the options of a push, and the transition and duration they must
// lead to.
struct OptionCase
{
    const char* name;
    PushOptions options;
    Route::Transition transition;
    int durationMs;
};

TEST_F(NavigationTest, EachPushOptionChoosesItsTransition)
{
    const OptionCase cases[] = {
        { "slide", {}, Route::Transition::slide, PageRoute::slideMs },
        { "modal slides up", { .showModal = true }, Route::Transition::slideUp, PageRoute::slideMs },
        { "cross-dissolve fades", { .crossDissolve = true }, Route::Transition::fade, 300 },
        { "cross-dissolve wins over modal", { .crossDissolve = true, .showModal = true }, Route::Transition::fade, 300 },
        { "no animation appears after 1 ms", { .animated = false }, Route::Transition::appear, 1 },
        { "no animation ignores modal", { .animated = false, .showModal = true }, Route::Transition::appear, 1 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The route is never pushed, so no navigator takes it over and the test has to free it
        // itself.
        std::unique_ptr<Route> route(TambrixNavigator::makeRoute(new QWidget, c.options));
        EXPECT_EQ(route->transition(), c.transition);
        EXPECT_EQ(route->transitionMs(), c.durationMs);
    }
}

TEST_F(NavigationTest, SlideMovesThePageInFromTheRight)
{
    auto* page = new QLabel("page");
    TambrixNavigator::push(freePlay, page);
    // The stack grows at once, at the push, and not when the animation ends.
    EXPECT_EQ(root->depth(), 2);
    // The page waits just beyond the right edge; one pixel is allowed for rounding or a first
    // small step.
    EXPECT_GE(page->x(), root->width() - 1);
    advance(PageRoute::slideMs / 2);
    // Only asks that the page is on its way, so the test does not tie the slide to a certain
    // curve.
    EXPECT_GT(page->x(), 0);
    EXPECT_LT(page->x(), root->width());
    advance(PageRoute::slideMs);
    EXPECT_EQ(page->geometry(), root->rect());
}

TEST_F(NavigationTest, ModalSlidesUpFromTheBottom)
{
    auto* page = new QLabel("modal");
    TambrixNavigator::push(freePlay, page, { .showModal = true });
    advance(PageRoute::slideMs / 2);
    // Separates this from the ordinary slide, which moves along x.
    EXPECT_EQ(page->x(), 0);
    EXPECT_GT(page->y(), 0);
    advance(PageRoute::slideMs);
    EXPECT_EQ(page->y(), 0);
}

TEST_F(NavigationTest, CrossDissolveFadesLinearlyOver300ms)
{
    auto* page = new QLabel("fade");
    TambrixNavigator::push(freePlay, page, { .crossDissolve = true, .showModal = true });
    EXPECT_EQ(page->geometry(), root->rect()); // no slide
    advance(150);
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(page->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    // 150 of 300 ms gives 0.5 on a straight line; an ease-out would be at about 0.685 and outside
    // the tolerance.
    EXPECT_NEAR(effect->opacity(), 0.5, 0.06);
    advance(150);
    EXPECT_EQ(page->graphicsEffect(), nullptr); // fully shown, no layer left
}

TEST_F(NavigationTest, UnanimatedPushShowsThePageUnchangedAfterOneMillisecond)
{
    auto* page = new QLabel("instant");
    TambrixNavigator::push(freePlay, page, { .animated = false });
    // The page is on the stack but kept hidden until its one millisecond is over.
    EXPECT_FALSE(page->isVisible());
    advance(1);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->graphicsEffect(), nullptr);
    EXPECT_EQ(page->geometry(), root->rect());
}

TEST_F(NavigationTest, PushFromTheColumnStaysInTheColumn)
{
    auto* page = new QLabel("column page");
    // The nearest navigator above the context takes the page, and here that is the column's, not
    // the root's.
    TambrixNavigator::push(column->current()->page(), page);
    advance(PageRoute::slideMs);
    EXPECT_EQ(Navigator::of(page), column);
    EXPECT_EQ(page->width(), 375);
    EXPECT_EQ(root->depth(), 1);
    EXPECT_TRUE(freePlay->isVisible());
}

TEST_F(NavigationTest, ReplaceInTheColumnLeavesEarlierPages)
{
    // Kept as a pointer to compare with later: the route at the bottom must be the same object,
    // not one rebuilt for the same page.
    Route* tabs = column->current();
    auto* second = new QLabel("second");
    TambrixNavigator::push(tabs->page(), second);
    advance(PageRoute::slideMs);
    auto* third = new QLabel("third");
    // Replaces only the page the push comes from, so the depth stays at 2 and does not grow to 3.
    TambrixNavigator::push(second, third, { .replace = true });
    advance(PageRoute::slideMs);
    QApplication::processEvents();
    // An assertion that stops the test, because the next lines index into the stack.
    ASSERT_EQ(column->depth(), 2);
    EXPECT_EQ(column->stack()[0], tabs);
    EXPECT_EQ(column->current()->page(), third);
    EXPECT_EQ(root->depth(), 1);
}

TEST_F(NavigationTest, PushCompletesWhenThePageCloses)
{
    bool done = false;
    auto* page = new QLabel("closable");
    // The flag is written when the push's task finishes, so it must outlive that task.
    markWhenDone(TambrixNavigator::push(freePlay, page), &done);
    advance(PageRoute::slideMs);
    // The page has arrived by now, so this shows that the task waits for the closing and not for
    // the animation.
    EXPECT_FALSE(done);
    EXPECT_TRUE(root->pop());
    advance(PageRoute::slideMs);
    // The continuation may need a further pass of the event loop after the closing animation.
    QApplication::processEvents();
    EXPECT_TRUE(done);
    EXPECT_EQ(root->depth(), 1);
}

// A sign-up page that hands over to the log-in page: a plain push ends with the hand-over, one that follows
// replacements only once the page that took its place (and the one that took that one's) has closed.
TEST_F(NavigationTest, APushThatFollowsReplacementsEndsWithTheLastPageOfTheRoad)
{
    bool plainDone = false;
    bool roadDone = false;
    auto* signUp = new QLabel("sign up");
    markWhenDone(TambrixNavigator::push(freePlay, signUp, { .showModal = true }), &plainDone);
    auto* sameSignUp = new QLabel("sign up, followed");
    // Pushed from freePlay as well, so it lies on top of the plain sign-up page, which stays in
    // the stack below it.
    markWhenDone(TambrixNavigator::push(freePlay, sameSignUp, { .showModal = true, .followReplacements = true }), &roadDone);
    advance(PageRoute::slideMs);

    // The followed page hands over twice; the plain one stays below, unreplaced.
    auto* logIn = new QLabel("log in");
    // The context is the page to be replaced. The next push must therefore start from logIn, as
    // sameSignUp has left by then.
    TambrixNavigator::push(sameSignUp, logIn, { .replace = true, .showModal = true });
    advance(PageRoute::slideMs);
    QApplication::processEvents();
    auto* code = new QLabel("code");
    TambrixNavigator::push(logIn, code, { .replace = true, .showModal = true });
    advance(PageRoute::slideMs);
    QApplication::processEvents();
    EXPECT_FALSE(roadDone) << "the road goes on on the page that took its place";
    EXPECT_EQ(root->current()->page(), code);

    EXPECT_TRUE(root->pop());
    advance(PageRoute::slideMs);
    QApplication::processEvents();
    EXPECT_TRUE(roadDone);
    // Closing the road's last page only uncovers the plain sign-up page, which has been neither
    // closed nor replaced.
    EXPECT_FALSE(plainDone);

    // Replaced, a plain push ends at once.
    TambrixNavigator::push(signUp, new QLabel("log in instead"), { .replace = true, .showModal = true });
    advance(PageRoute::slideMs);
    QApplication::processEvents();
    EXPECT_TRUE(plainDone);
}

// A user who closes a page and clicks at once, on the page coming back into view, is heard.
TEST_F(NavigationTest, APageOnItsWayOutLetsClicksThroughToThePageItUncovers)
{
    auto* page = new QLabel("closing");
    TambrixNavigator::push(freePlay, page, { .showModal = true });
    advance(PageRoute::slideMs);
    ASSERT_TRUE(root->pop());
    // A quarter of the way out, the page still covers the middle of the free-play area; at the end
    // of the slide the test would prove nothing.
    advance(PageRoute::slideMs / 4);
    const QPoint point = freePlay->mapTo(&window, freePlay->rect().center());
    ASSERT_TRUE(page->isVisible() && page->geometry().contains(root->mapFrom(&window, point))) << "still sliding down";
    // childAt() passes over widgets that are transparent for mouse events, so it names the widget
    // that a click at this point would reach.
    QWidget* hit = window.childAt(point);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == freePlay || freePlay->isAncestorOf(hit)) << hit->metaObject()->className();
}

TEST_F(NavigationTest, OnlyPageCannotBePopped)
{
    // The last page stays, and pop() reports that by returning false.
    EXPECT_FALSE(column->pop());
    EXPECT_EQ(column->depth(), 1);
}

TEST_F(NavigationTest, FormSheetHasItsOwnNavigatorAndReplacesNothing)
{
    auto* page = new QLabel("sheet page");
    TambrixNavigator::push(freePlay, page, { .replace = true, .showFormSheetModal = true });
    advance(FormSheetRoute::riseMs);
    ASSERT_EQ(root->depth(), 2); // pushed, nothing replaced
    auto* sheet = qobject_cast<FormSheetRoute*>(root->current());
    ASSERT_NE(sheet, nullptr);
    Navigator* inner = sheet->sheetNavigator();
    // The nearest navigator of the page is the sheet's own, so pushes made from within the page
    // stay inside the sheet.
    EXPECT_EQ(Navigator::of(page), inner);
    EXPECT_NE(qobject_cast<HeroDialogRoute*>(inner->current()), nullptr);

    auto* next = new QLabel("next in sheet");
    TambrixNavigator::push(page, next);
    advance(PageRoute::slideMs);
    // Only the inner stack grows; the root still counts the sheet as a single route.
    EXPECT_EQ(inner->depth(), 2);
    EXPECT_EQ(root->depth(), 2);

    // Closing the sheet's first page closes the sheet.
    EXPECT_TRUE(inner->maybePop());
    advance(PageRoute::slideMs);
    // One page is left in the sheet, so this request passes to the root navigator and takes the
    // whole sheet away.
    EXPECT_TRUE(inner->maybePop());
    advance(FormSheetRoute::riseMs);
    QApplication::processEvents();
    EXPECT_EQ(root->depth(), 1);
}

// A pop-up on a column page opens a sheet over that page: the sheet's button takes its first press, which must
// not close the pop-up below on the way; a press beside the column still does.
TEST_F(NavigationTest, AnOutsideClickWatcherLeavesPressesOnASheetPushedOverItsPage)
{
    auto* area = new QWidget(tabPage);
    area->setGeometry(0, 0, 100, 100);
    area->show();
    // Stands before the watcher, whose callback writes to it for as long as the watcher lives.
    int closes = 0;
    OutsideClickWatcher watcher(tabPage, area, [&closes] {
        ++closes;
        return true;
    });
    auto* sheetButton = new QPushButton("on the sheet");
    int clicks = 0;
    QObject::connect(sheetButton, &QPushButton::clicked, [&clicks] { ++clicks; });
    // The area lies on a page of the column, so the sheet goes onto the column's stack and covers
    // the watched page.
    TambrixNavigator::push(area, sheetButton, { .showFormSheetModal = true });
    advance(FormSheetRoute::riseMs);
    ASSERT_EQ(column->depth(), 2);
    ASSERT_TRUE(sheetButton->isVisible());

    QTest::mouseClick(sheetButton, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(closes, 0);

    // This press is outside both the area and the sheet, so it shows that the watcher still works
    // while a sheet is open.
    QTest::mouseClick(freePlay, Qt::LeftButton);
    EXPECT_EQ(closes, 1);
}

TEST_F(NavigationTest, PopupIsCappedAndAClickOutsideLeavesItOpen)
{
    // Asks for more than both caps allow, so the box should come out at exactly 450 × 700.
    struct Tall : QWidget { QSize sizeHint() const override { return { 600, 1000 }; } };
    auto* page = new Tall;
    // The fixture's 800 is raised so that the cap and not the window sets the height: 900 less
    // twice 16 leaves 868, well over 700.
    window.resize(1200, 900);
    QApplication::processEvents();
    bool closed = false;
    markWhenDone(TambrixNavigator::showPopup(column, page), &closed);
    advance(PopupRoute::fadeMs);
    auto* popup = qobject_cast<PopupRoute*>(root->current());
    ASSERT_NE(popup, nullptr); // on the root navigator, even from the column
    const QRect box = popup->page()->geometry();
    EXPECT_EQ(box.width(), 450);
    EXPECT_EQ(box.height(), 700);

    // The stage covers the area around the box, so a click near its corner counts as one outside
    // the page.
    QTest::mouseClick(popup->stage(), Qt::LeftButton, {}, QPoint(5, 5));
    advance(PopupRoute::fadeMs);
    EXPECT_EQ(root->current(), popup);
    EXPECT_FALSE(closed);

    // Found through the page itself, which is how a button inside the popup would close it.
    Navigator::of(page)->pop();
    advance(PopupRoute::fadeMs);
    QApplication::processEvents();
    EXPECT_TRUE(closed);
}

// A page that fixes its own size gets that size, within the caps, even where its layout would ask for less.
TEST_F(NavigationTest, PopupTakesThePagesOwnSize)
{
    window.resize(1200, 900);
    QApplication::processEvents();
    struct Row
    {
        QSize fixed;
        QSize box;
    };
    // The first size is within the caps and is kept; the second exceeds both, so 500 × 800 becomes
    // 450 × 700.
    for (const Row& row : { Row { { 400, 300 }, { 400, 300 } }, Row { { 500, 800 }, { 450, 700 } } })
    {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        // The layout needs room for one short label only, so a popup that followed the layout
        // would be much smaller than the fixed size.
        column->addWidget(new QLabel("Close"));
        page->setFixedSize(row.fixed);
        TambrixNavigator::showPopup(freePlay, page);
        advance(PopupRoute::fadeMs);
        EXPECT_EQ(root->current()->page()->size(), row.box);
        root->pop();
        // Lets each popup fade out in full before the next row opens its own.
        advance(PopupRoute::fadeMs);
    }
}

// The corners clip even a page that fills its own background, with smooth edges: outside the arc the barrier
// shows as it does beside the box, and the arc has pixels between the two colours.
TEST_F(NavigationTest, PopupCornersClipThePageSmoothly)
{
    window.resize(1200, 900);
    QApplication::processEvents();
    QWidget* page = selfFillingPage(Qt::white);
    page->setFixedSize(300, 200);
    TambrixNavigator::showPopup(freePlay, page);
    advance(PopupRoute::fadeMs);
    const QRect box = root->current()->page()->geometry();
    const QImage shot = root->grab().toImage();
    // Three pixels left of the box there is only the page behind, seen through the barrier: the
    // colour a clipped corner has to match.
    const QRgb beside = shot.pixel(box.left() - 3, box.top() + 2);
    EXPECT_EQ(shot.pixel(box.left() + 1, box.top() + 1), beside);
    EXPECT_EQ(shot.pixel(box.center()), QColor(Qt::white).rgb());
    int between = 0;
    for (int d = 0; d < PopupRoute::cornerRadius; ++d)
    {
        // Walks the diagonal inwards from the corner. The arc crosses it at about 0.29 of the
        // radius, so a walk as long as the radius is sure to pass it.
        const QRgb p = shot.pixel(box.left() + d, box.top() + d);
        between += p != beside && p != QColor(Qt::white).rgb() ? 1 : 0;
    }
    // A hard-edged mask would jump straight from one colour to the other and leave the count at 0.
    EXPECT_GE(between, 1);
}

TEST_F(NavigationTest, PopupKeepsSixteenPointsFromASmallWindow)
{
    // Larger than the window, so both sides are limited by the margin of 16 on each edge: 368 and
    // 468, which are below the caps of 450 and 700.
    struct Big : QWidget { QSize sizeHint() const override { return { 900, 900 }; } };
    window.resize(400, 500);
    QApplication::processEvents();
    TambrixNavigator::showPopup(freePlay, new Big);
    advance(PopupRoute::fadeMs);
    const QRect box = root->current()->page()->geometry();
    EXPECT_EQ(box.width(), 400 - 32);
    EXPECT_EQ(box.height(), 500 - 32);
}

TEST_F(NavigationTest, FadePageRouteFadesOverBlack)
{
    auto* route = new FadePageRoute(new QLabel("picture"));
    // Pushed directly onto the navigator, since this route is not chosen through the push options.
    root->push(route);
    EXPECT_EQ(route->barrierColor(), QColor(Qt::black));
    advance(FadePageRoute::fadeMs / 2);
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(route->page()->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->opacity(), 0.5, 0.08); // linear
}

TEST_F(NavigationTest, HeroDialogRouteBuildsItsPageWithAContextAndEasesOut)
{
    QWidget* seenContext = nullptr;
    auto* route = new HeroDialogRoute([&](QWidget* context) {
        seenContext = context;
        return new QLabel("reward");
    });
    root->push(route);
    // The builder is handed a context that already belongs to the navigator, so the page can look
    // up its navigator while it is being built.
    EXPECT_EQ(Navigator::of(seenContext), root);
    advance(HeroDialogRoute::fadeMs / 2);
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(route->page()->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->opacity(), 0.6846, 0.04); // the ease-out curve, cubic Bézier (0, 0) (0.58, 1), at half time
}

TEST_F(NavigationTest, ScaffoldLeadingTextClosesItsPage)
{
    auto* scaffold = new PageScaffold({ .title = QString("Battery"), .leadingText = QString("Cancel") });
    TambrixNavigator::push(freePlay, scaffold);
    advance(PageRoute::slideMs);
    ASSERT_NE(scaffold->leadingItem(), nullptr);
    EXPECT_TRUE(scaffold->leadingItem()->isEnabled());
    // No action was given for the item, so it falls back to closing the page.
    scaffold->leadingItem()->click();
    advance(PageRoute::slideMs);
    EXPECT_EQ(root->depth(), 1);
}

TEST_F(NavigationTest, ScaffoldLeadingOnOnlyPageDoesNothing)
{
    auto* scaffold = new PageScaffold({ .leadingText = QString("Close") });
    // Has no parent, so the test deletes it itself at the end.
    auto* nav = new Navigator;
    nav->resize(375, 600);
    nav->push(new PageRoute(scaffold));
    scaffold->leadingItem()->click();
    // Checked without moving the clock, because a pop would change the depth as soon as it was
    // made.
    EXPECT_EQ(nav->depth(), 1);
    delete nav;
}

TEST_F(NavigationTest, ScaffoldLeadingActionRunsInsteadOfClosing)
{
    int pressed = 0;
    auto* scaffold = new PageScaffold({ .leadingStyle = TopBarStyle::cancel, .onLeadingPressed = [&] { ++pressed; } });
    TambrixNavigator::push(freePlay, scaffold);
    advance(PageRoute::slideMs);
    scaffold->leadingItem()->click();
    advance(PageRoute::slideMs);
    EXPECT_EQ(pressed, 1);
    // The given action takes the place of the closing, so the page is still on the stack after the
    // time a slide would need.
    EXPECT_EQ(root->depth(), 2);
}

TEST_F(NavigationTest, TopBarItemKinds)
{
    QWidget context;
    // With neither a style nor a text there is nothing to show, and the result is null and not an
    // empty button.
    EXPECT_EQ(PageScaffold::topBarItem(&context, std::nullopt, std::nullopt, [] {}), nullptr);
    QAbstractButton* text = PageScaffold::topBarItem(&context, std::nullopt, QString("Done"), [] {});
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Done");
    // An item without an action is still made, so the bar keeps its look, but it cannot be
    // pressed.
    QAbstractButton* disabled = PageScaffold::topBarItem(&context, TopBarStyle::close, std::nullopt, {});
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->isEnabled()); // no action

    // Both styles draw the same icon.
    QAbstractButton* cancel = PageScaffold::topBarItem(&context, TopBarStyle::cancel, std::nullopt, [] {});
    QAbstractButton* close = PageScaffold::topBarItem(&context, TopBarStyle::close, std::nullopt, [] {});
    // Both need the same size, or the pictures would differ for that reason alone.
    cancel->resize(40, 44);
    close->resize(40, 44);
    EXPECT_EQ(cancel->grab().toImage(), close->grab().toImage());
}

TEST_F(NavigationTest, ScaffoldWithoutTopBarStartsAtTheTop)
{
    auto* body = new QLabel("body");
    PageScaffold scaffold({ .showTopBar = false, .child = body });
    scaffold.resize(375, 600);
    scaffold.show();
    QApplication::processEvents();
    // Without a bar there is no hidden widget either: the pointer is null, so callers must check
    // it.
    EXPECT_EQ(scaffold.topBar(), nullptr);
    EXPECT_EQ(body->y(), 0);
}

TEST_F(NavigationTest, ScaffoldTitleIsElided)
{
    // 200 wide letters cannot fit into 375 points, whatever the font.
    PageScaffold scaffold({ .title = QString(200, QChar('W')) });
    scaffold.resize(375, 600);
    scaffold.show();
    QApplication::processEvents();
    EXPECT_TRUE(scaffold.titleLabel()->text().endsWith(QChar(0x2026)));
}

// The title stays centred on the bar and takes all the width the two items leave it, not a fixed half.
TEST_F(NavigationTest, ScaffoldTitleUsesTheRoomBetweenItsItems)
{
    // The widths compared below depend on the font, so the kit's own must be registered first.
    Theme::registerFonts();
    const QString title = "Bluetooth MIDI devices";
    PageScaffold scaffold({ .title = title, .leadingText = QString("Cancel"), .trailingStyle = TopBarStyle::close });
    scaffold.resize(375, 600);
    scaffold.show();
    QApplication::processEvents();
    const QRect label = scaffold.titleLabel()->geometry();
    // Guards the test's point: a title that fitted into half the bar, 187 points, would also pass
    // if the label were limited to that half.
    ASSERT_GT(QFontMetrics(scaffold.titleLabel()->font()).horizontalAdvance(title), 375 / 2); // wider than half the bar
    EXPECT_EQ(scaffold.titleLabel()->text(), title);
    // The middle is 187.5, while QRect::center() gives whole numbers, so an exact match is not
    // possible.
    EXPECT_NEAR(label.center().x(), 375 / 2.0, 1.5);
}

} // namespace

namespace {

TEST_F(NavigationTest, ImpliedBackButtonShowsOnlyAboveAnotherPage)
{
    auto* first = new PageScaffold({ .title = QString("First") });
    // A navigator of its own, so the first page is truly the lowest one on its stack.
    auto* nav = new Navigator(&window);
    nav->resize(375, 500);
    nav->push(new PageRoute(first));
    nav->show();
    QApplication::processEvents();
    ASSERT_NE(first->leadingItem(), nullptr);
    // The item exists but stays hidden, as there is no page below to go back to.
    EXPECT_FALSE(first->leadingItem()->isVisible());

    auto* second = new PageScaffold({ .title = QString("Second") });
    TambrixNavigator::push(first, second);
    advance(PageRoute::slideMs);
    EXPECT_TRUE(second->leadingItem()->isVisible());
    second->leadingItem()->click();
    advance(PageRoute::slideMs);
    EXPECT_EQ(nav->depth(), 1);

    auto* bare = new PageScaffold({ .title = QString("No back"), .automaticallyImplyLeading = false });
    TambrixNavigator::push(first, bare);
    advance(PageRoute::slideMs);
    // With the option off the item is not made at all, unlike the hidden one on the first page.
    EXPECT_EQ(bare->leadingItem(), nullptr);
    // The window would delete it too, but only after TearDown has taken the shared scheduler away.
    delete nav;
}

} // namespace
