/*
 * Checks how dialogs and bottom sheets are placed, animated, closed and drawn on the navigators of
 * the main layout. Plain widgets with a fixed size hint stand in for content, so the expected
 * rectangles follow from the window size and the options alone. Each test shows a route, advances
 * time by the route's own duration, then reads the geometry, depth, focus or pixels. Rounds of a
 * loop share one navigator, so each closes its route before the next begins.
 */
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/ModalBottomSheetRoute.h"
#include "utils/navigation/Navigator.h"

#include "MainLayoutFixture.h"
#include "SelfFillingPage.h"
#include "TaskMarks.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Content that asks for a given size and draws nothing itself, so whatever is seen behind it comes
// from the route.
struct Sized : QWidget
{
    explicit Sized(QSize size) : size(size) {}
    QSize sizeHint() const override { return size; }
    // Hides QWidget::size(), so inside this type the name means the wished size; the real one is
    // read through geometry().
    QSize size;
};

using DialogRoutesTest = MainLayoutFixture;

// How each way of closing treats a dismissible and a fixed dialog.
TEST_F(DialogRoutesTest, BarrierAndEscapeCloseOnlyADismissibleDialog)
{
    struct Case
    {
        const char* name;
        bool dismissible;
        std::function<void(Route*)> act;
        // Whether the act alone must close the dialog. It is compared with the flag that is set
        // when the task from show() ends.
        bool closes;
    };
    // The point (4, 4) is on the stage, outside a 300 by 200 dialog in the middle. The next helper
    // uses the same point in the dialog's own coordinates, so it hits the dialog.
    const auto clickBarrier = [](Route* route) { QTest::mouseClick(route->stage(), Qt::LeftButton, {}, QPoint(4, 4)); };
    const auto clickDialog = [](Route* route) { QTest::mouseClick(route->page(), Qt::LeftButton, {}, QPoint(4, 4)); };
    // Falls back to the stage when nothing has the focus, since a key event needs a receiver.
    const auto escape = [](Route* route) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : route->stage(), Qt::Key_Escape); };
    const auto escapeFromInside = [](Route* route) {
        // Puts the focus on a child first, so the key must still close the dialog when it starts
        // from a widget within it.
        route->page()->findChild<QPushButton*>()->setFocus();
        QTest::keyClick(route->page()->findChild<QPushButton*>(), Qt::Key_Escape);
    };
    const Case cases[] = {
        { "barrier click", true, clickBarrier, true },
        { "click on the dialog", true, clickDialog, false },
        { "escape", true, escape, true },
        { "escape from a button inside", true, escapeFromInside, true },
        { "fixed: barrier click", false, clickBarrier, false },
        { "fixed: escape", false, escape, false },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto* dialog = new Sized({ 300, 200 });
        new QPushButton("button", dialog);
        bool closed = false;
        markWhenDone(DismissibleDialogRoute::show(column, dialog, { .barrierDismissible = c.dismissible }), &closed);
        advance(DismissibleDialogRoute::fadeMs);
        Route* route = root->current();
        ASSERT_NE(qobject_cast<DismissibleDialogRoute*>(route), nullptr); // on the root, even from the column
        c.act(route);
        advance(DismissibleDialogRoute::fadeMs);
        QApplication::processEvents();
        EXPECT_EQ(closed, c.closes);
        // A dialog that rightly stayed open is popped by hand, or it would lie under the next case
        // and spoil its depth.
        if (!c.closes)
        {
            root->pop();
            advance(DismissibleDialogRoute::fadeMs);
        }
        EXPECT_EQ(root->depth(), 1);
    }
}

TEST_F(DialogRoutesTest, DialogTakesItsSizeWithinTheInsetsAndCentres)
{
    struct Case
    {
        QSize window;
        QSize wanted;
        QMargins insets;
        QRect box;
    };
    // In the first case the wish fits and is centred: (1200 - 400) / 2 = 400 and (800 - 300) / 2 =
    // 250. In the second it is cut to the window less the insets, 400 - 32 = 368 by 500 - 32 =
    // 468. In the third only the width is cut, to 568, and the height of 100 is centred at 200.
    const Case cases[] = {
        { { 1200, 800 }, { 400, 300 }, { 16, 16, 16, 16 }, { 400, 250, 400, 300 } },
        { { 400, 500 }, { 900, 900 }, { 16, 16, 16, 16 }, { 16, 16, 368, 468 } },
        { { 600, 500 }, { 900, 100 }, { 16, 0, 16, 0 }, { 16, 200, 568, 100 } },
    };
    for (const Case& c : cases)
    {
        // The window takes its new size before the dialog opens, so this tests the first placement
        // and not a later resize.
        window.resize(c.window);
        QApplication::processEvents();
        DismissibleDialogRoute::show(freePlay, new Sized(c.wanted), { .insets = c.insets });
        advance(DismissibleDialogRoute::fadeMs);
        EXPECT_EQ(root->current()->page()->geometry(), c.box) << c.wanted.width() << "x" << c.wanted.height();
        root->pop();
        advance(DismissibleDialogRoute::fadeMs);
    }
}

TEST_F(DialogRoutesTest, FocusReturnsWhereItWasWhenTheDialogCloses)
{
    auto* field = new QPushButton("field", freePlay);
    field->show();
    // The button must have the focus before the dialog opens, as this is the place the focus has
    // to come back to.
    field->setFocus();
    DismissibleDialogRoute::show(freePlay, new Sized({ 200, 100 }));
    advance(DismissibleDialogRoute::fadeMs);
    EXPECT_NE(QApplication::focusWidget(), field);
    root->pop();
    advance(DismissibleDialogRoute::fadeMs);
    EXPECT_EQ(QApplication::focusWidget(), field);
}

struct SheetCase
{
    const char* name;
    bool inColumn;
    QSize wanted;
    ModalBottomSheetRoute::Options options;
    QRect sheet; // in the navigator's coordinates, window 1200 by 800
};

TEST_F(DialogRoutesTest, SheetStandsOnTheBottomEdgeWithinItsLimits)
{
    // A sheet's top is the window height less its own: 800 - 300 = 500. The tall page is held at
    // 800 * 9 / 16 = 450 and so starts at 350. The width of 640 is centred at (1200 - 640) / 2 =
    // 280, and the fixed one at 412.5, cut to 412.
    const SheetCase cases[] = {
        { "in the column, full column width", true, { 200, 300 }, {}, { 0, 500, 375, 300 } },
        { "in the window, at most 640 wide and centred", false, { 200, 300 }, {}, { 280, 500, 640, 300 } },
        { "tall page stops at 9/16", false, { 200, 2000 }, {}, { 280, 350, 640, 450 } },
        { "full height allowed", false, { 200, 2000 }, { .fullHeight = true }, { 280, 0, 640, 800 } },
        { "exactly 375 by 280", false, { 900, 900 }, ModalBottomSheetRoute::fixedTransparent({ 375, 280 }),
            { 412, 520, 375, 280 } },
    };
    for (const SheetCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A sheet opens on the navigator nearest its context, so one shown from the tab page is in
        // the column, while a dialog shown from the column goes to the root.
        Navigator* navigator = c.inColumn ? column : root;
        QWidget* context = c.inColumn ? static_cast<QWidget*>(tabPage) : freePlay;
        bool closed = false;
        markWhenDone(ModalBottomSheetRoute::show(context, new Sized(c.wanted), c.options), &closed);
        advance(ModalBottomSheetRoute::riseMs);
        auto* route = qobject_cast<ModalBottomSheetRoute*>(navigator->current());
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(route->page()->geometry(), c.sheet);
        navigator->pop();
        advance(ModalBottomSheetRoute::riseMs);
        QApplication::processEvents();
        EXPECT_TRUE(closed);
    }
}

TEST_F(DialogRoutesTest, SheetRisesFromBelowAndEscapeOrTheBarrierClosesIt)
{
    for (bool byEscape : { false, true })
    {
        ModalBottomSheetRoute::show(freePlay, new Sized({ 100, 300 }));
        auto* route = qobject_cast<ModalBottomSheetRoute*>(root->current());
        ASSERT_NE(route, nullptr);
        // Before any time has passed the sheet is still wholly below the 800 high window.
        EXPECT_GE(route->page()->y(), 800);
        advance(ModalBottomSheetRoute::riseMs / 2);
        EXPECT_GT(route->page()->y(), 500);
        EXPECT_LT(route->page()->y(), 800);
        // Half the time has already gone, so another full duration is more than enough to reach
        // the end position exactly.
        advance(ModalBottomSheetRoute::riseMs);
        EXPECT_EQ(route->page()->y(), 500);
        if (byEscape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            QTest::mouseClick(route->stage(), Qt::LeftButton, {}, QPoint(10, 10));
        advance(ModalBottomSheetRoute::riseMs);
        EXPECT_EQ(root->depth(), 1) << (byEscape ? "escape" : "barrier");
    }
}

// The face is 0xFFEFEFEF under a page that fills nothing, the top corners are cut round (the barrier shows),
// the bottom corners stay square, and the barrier is black at alpha 20 over the page below.
TEST_F(DialogRoutesTest, SheetFaceCornersAndBarrierAsDrawn)
{
    // A page of one known colour below makes the mixed colour of the barrier computable.
    auto* below = selfFillingPage(Qt::white);
    root->push(new PageRoute(below));
    advance(PageRoute::slideMs);
    ModalBottomSheetRoute::show(below, new Sized({ 100, 300 }));
    advance(ModalBottomSheetRoute::riseMs);
    const QRect sheet = root->current()->page()->geometry();
    const QImage shot = root->grab().toImage();
    // Black at alpha 20 over white leaves 255 * (1 - 20 / 255) = 235 in each channel. The
    // comparison allows 2 per channel for rounding in the blending, while the opaque face is
    // compared exactly.
    const QColor barrierOverWhite(255 - 20, 255 - 20, 255 - 20);
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
    };
    EXPECT_TRUE(near(shot.pixelColor(10, 10), barrierOverWhite)) << shot.pixelColor(10, 10).name().toStdString();
    EXPECT_EQ(shot.pixelColor(sheet.center()), QColor(0xFFEFEFEF));
    EXPECT_EQ(shot.pixelColor(sheet.bottomLeft()), QColor(0xFFEFEFEF));
    EXPECT_NE(shot.pixelColor(sheet.topLeft() + QPoint(1, 1)), QColor(0xFFEFEFEF));
    // At the same height but 16 pixels in, the face has begun, so the cut is limited to the
    // corner.
    EXPECT_EQ(shot.pixelColor(sheet.topLeft() + QPoint(16, 1)), QColor(0xFFEFEFEF));
    // The shadow darkens the barrier just above the sheet.
    EXPECT_LT(shot.pixelColor(sheet.center().x(), sheet.top() - 3).lightness(), barrierOverWhite.lightness());
    // A relative name, so the picture lands in the directory the test runs in.
    shot.save(QStringLiteral("bottom-sheet.png"));
}

} // namespace
