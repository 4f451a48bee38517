/*
 * Sends keys, clicks and late texts to pages in the main layout and checks which navigator or page
 * reacts. The tests read the navigators' depth and the name of the page on top, where depth 1
 * means only the first page is left. Routes slide in and out, so advance() has to run for the
 * length of the slide before the outcome is read.
 */
#include "utils/navigation/ModalBottomSheetRoute.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageRoute.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"

#include "MainLayoutFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using BackKeysTest = MainLayoutFixture;

// A page of the column with a field that has the keyboard focus, as a page the user works in.
QLineEdit* pushFocusedPage(QWidget* context, const QString& name)
{
    // The page is created without a parent and handed over by the push. The returned field belongs
    // to the page, so it must not be used once that page has closed.
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* field = new QLineEdit(page);
    TambrixNavigator::push(context, page);
    // The focus is set after the push, when the field is already part of the window.
    field->setFocus();
    return field;
}

// Gives an empty name when there is no current route or the route has no page, so a failed check
// prints a difference instead of crashing.
QString topName(const Navigator* navigator)
{
    return navigator->current() != nullptr && navigator->current()->page() != nullptr ? navigator->current()->page()->objectName()
                                                                                      : QString();
}

TEST_F(BackKeysTest, EscapeIsABackRequestThatAPageWithItsOwnHandlerTakesOver)
{
    window.activateWindow();
    QLineEdit* field = pushFocusedPage(tabPage, "plain");
    advance(PageRoute::slideMs);
    ASSERT_EQ(topName(column), "plain");
    QTest::keyClick(field, Qt::Key_Escape);
    advance(PageRoute::slideMs);
    EXPECT_EQ(column->depth(), 1) << "Escape closes the page like the back item";

    field = pushFocusedPage(tabPage, "asks");
    advance(PageRoute::slideMs);
    int asked = 0;
    // The handler is tied to this one page. It only counts and doesn't close anything, which is
    // why the page must still be on top after Escape.
    Navigator::setBackRequestHandler(column->current()->page(), [&asked] { ++asked; });
    QTest::keyClick(field, Qt::Key_Escape);
    advance(PageRoute::slideMs);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(topName(column), "asks") << "the page decides";

    QTest::keyClick(field, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(asked, 1) << "only the bare key";
}

TEST_F(BackKeysTest, EscapeOnTheOnlyPageOfANestedNavigatorGoesToTheOneAroundIt)
{
    auto* sheetPage = new QWidget;
    sheetPage->setObjectName("covering");
    // The inner navigator holds a single page and so has nothing of its own to close. The Escape
    // pressed in it has to travel out to the root navigator, which drops the whole covering page.
    auto* inner = new Navigator(sheetPage);
    inner->resize(400, 300);
    auto* innerPage = new QLineEdit;
    inner->push(new PageRoute(innerPage));
    TambrixNavigator::push(freePlay, sheetPage);
    advance(PageRoute::slideMs);
    ASSERT_EQ(topName(root), "covering");
    innerPage->setFocus();
    QTest::keyClick(innerPage, Qt::Key_Escape);
    advance(PageRoute::slideMs);
    EXPECT_EQ(root->depth(), 1);
}

// Texts that arrive after the frame was built (a page reads its catalogue once it is placed) keep the title
// centred and the items whole.
TEST_F(BackKeysTest, ScaffoldTextItemsTakeTheWidthOfTextsSetLater)
{
    Theme::registerFonts();
    PageScaffold scaffold({ .title = QString("1 Device"), .leadingText = QString(), .onLeadingPressed = [] {},
        .trailingText = QString(), .onTrailingPressed = [] {} });
    scaffold.resize(600, 400);
    scaffold.show();
    // The first pass lays the frame out with empty side texts, and the pass after the setters lets
    // it take the new widths. Without the first one the texts would not count as late.
    QApplication::processEvents();
    scaffold.setLeadingText("Close");
    scaffold.setTrailingText("All Devices");
    QApplication::processEvents();
    const QAbstractButton* trailing = scaffold.trailingItem();
    EXPECT_EQ(trailing->text(), "All Devices");
    EXPECT_GE(trailing->width(), trailing->sizeHint().width()) << "not cut";
    EXPECT_EQ(scaffold.leadingItem()->text(), "Close");
    // Half of the 600 pixel width. The tolerance is needed because QRect::center() rounds down: a
    // label from 0 to 599 has its centre at 299.
    EXPECT_NEAR(scaffold.titleLabel()->geometry().center().x(), 300, 1.5);
}

} // namespace

namespace {

// A sheet of the tab column has its barrier over the column only; a click anywhere else in the window closes
// it too, but not one on what lies above the whole window (a toast).
TEST_F(BackKeysTest, ADismissibleSheetOfTheColumnClosesOnAClickOnTheFreePlayArea)
{
    // The sheet is the column's second route, hence the depth of 2 below.
    static_cast<void>(ModalBottomSheetRoute::show(tabPage, new QLabel("sheet")));
    advance(500);
    ASSERT_EQ(column->depth(), 2);
    auto* toast = new QLabel("toast");
    root->insertOverlayEntry(toast);
    toast->setGeometry(600, 0, 200, 40);
    QTest::mouseClick(toast, Qt::LeftButton);
    advance(500);
    EXPECT_EQ(column->depth(), 2) << "the toast's own click";

    int clicks = 0;
    auto* pad = new QPushButton("pad", freePlay);
    pad->setGeometry(100, 100, 80, 80);
    pad->show();
    QObject::connect(pad, &QPushButton::clicked, [&] { ++clicks; });
    // The same click is made twice. The first is used up by closing the sheet, so the pad's
    // counter stays at 0, and the second reaches the pad and makes it 1.
    QTest::mouseClick(pad, Qt::LeftButton);
    advance(500);
    EXPECT_EQ(column->depth(), 1) << "a click beside the column closes the sheet";
    EXPECT_EQ(clicks, 0) << "and goes no further, as one on the barrier";
    QTest::mouseClick(pad, Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << "once closed, the area is the user's again";
}

} // namespace
