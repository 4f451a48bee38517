// The drop-down control and the date-of-birth popup with its wheels, offscreen.
#include "PagesFixture.h"

#include "utils/Clock.h"
#include "utils/LocaleFormats.h"
#include "widgets/PageScaffold.h"
#include "widgets/elements/DateWheelPicker.h"
#include "widgets/elements/SnappingWheel.h"
#include "widgets/elements/TambrixPicker.h"
#include "widgets/settings/BirthDatePopup.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

namespace {

// Runs `inside` while the picker's menu is open (Qt runs the menu in its own loop), then lets the menu close.
void whileMenuOpen(TambrixPicker& picker, const std::function<void(QMenu&)>& inside)
{
    // Queued before the click, because the click does not return while the menu's own loop runs;
    // the timer fires inside that loop.
    QTimer::singleShot(0, &picker, [&picker, inside] {
        QMenu& menu = *picker.entryMenu();
        inside(menu);
        // If the callback chose an entry, the menu is already closed. Otherwise it has to be
        // closed here, or the click below would never return.
        if (menu.isVisible())
            menu.close();
    });
    QTest::mouseClick(&picker, Qt::LeftButton);
}

} // namespace

class TambrixPickerTest : public PagesFixture
{
protected:
    void SetUp() override
    {
        PagesFixture::SetUp();
        // The host fills the window's width of 375, and margins of 16 on both sides leave the
        // picker 343 wide.
        host = new QWidget(rootPage);
        host->setGeometry(0, 100, 375, 60);
        auto* column = new QVBoxLayout(host);
        column->setContentsMargins(16, 8, 16, 8);
        picker = new TambrixPicker({ "Speakers", "Drums & Bass, Out 1", "Silent output" }, "Speakers",
                                   [this](const QString& entry) { chosen.push_back(entry); }, host);
        column->addWidget(picker);
        host->show();
        QApplication::processEvents();
    }

    QWidget* host = nullptr;
    TambrixPicker* picker = nullptr;
    std::vector<QString> chosen;
};

TEST_F(TambrixPickerTest, ChoosingAnEntryHandsOverItsExactTextAndKeepsTheShownText)
{
    whileMenuOpen(*picker, [](QMenu& menu) {
        ASSERT_TRUE(menu.isVisible());
        ASSERT_EQ(menu.actions().size(), 3);
        // The menu's parent is the picker itself, so the callback can reach the control without
        // capturing the fixture.
        const auto* control = static_cast<TambrixPicker*>(menu.parentWidget());
        const QRect panel = control->menuPanel();
        // The panel is narrower than the control by menuInset and centred under it, so its left
        // edge lies half the inset further in.
        EXPECT_EQ(panel.width(), control->width() - TambrixPicker::menuInset);
        EXPECT_EQ(menu.mapToGlobal(panel.topLeft()).x(), control->mapToGlobal(QPoint(TambrixPicker::menuInset / 2, 0)).x());
        // Drawn without a compositor's help: an opaque window whose shape cuts the rounded corners, so no
        // see-through room shows black on a desktop that has none.
        EXPECT_EQ(panel, menu.rect());
        EXPECT_FALSE(menu.testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_FALSE(menu.mask().contains(QPoint(0, 0))) << "the corner is cut";
        EXPECT_TRUE(menu.mask().contains(panel.center()));
        const QImage shot = menu.grab().toImage();
        shot.save(QStringLiteral("artefacts/picker-menu-open.png"));
        // Sampled 3 pixels inside the left edge, where no entry text gets in the way of the
        // panel's own colour.
        EXPECT_EQ(shot.pixelColor(panel.left() + 3, panel.center().y()), QColor(Qt::white)) << "the panel itself is white";
        EXPECT_EQ(shot.pixelColor(panel.center().x(), panel.bottom()), QColor(0xFFACACAC)) << "its heavier bottom rim";
        const QRect second = menu.actionGeometry(menu.actions()[1]);
        // The click on the second row chooses it and closes the menu, which ends the nested loop.
        QTest::mouseClick(&menu, Qt::LeftButton, {}, second.center());
    });
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], "Drums & Bass, Out 1");
    EXPECT_EQ(picker->text(), "Speakers"); // the page decides what the control shows
}

TEST_F(TambrixPickerTest, OpeningAndClosingWithoutAChoiceSendsNothing)
{
    bool opened = false;
    // The callback only looks, so the helper closes the menu, and that must not count as a choice.
    whileMenuOpen(*picker, [&opened](QMenu& menu) { opened = menu.isVisible(); });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(TambrixPickerTest, NewEntriesReplaceTheMenuAndAnEmptyListGivesAnEmptyMenu)
{
    picker->setEntries({ "64 Samples" });
    ASSERT_EQ(picker->entryMenu()->actions().size(), 1);
    // Triggering the action directly tests the new entry's connection without opening the menu.
    // Emptying the list afterwards must not send anything, so one choice is expected at the end.
    picker->entryMenu()->actions()[0]->trigger();
    picker->setEntries({});
    EXPECT_TRUE(picker->entryMenu()->actions().isEmpty());
    EXPECT_EQ(chosen, std::vector<QString> { "64 Samples" });
}

TEST(BirthDatePopupRules, StartDateAndRequestText)
{
    const QDate today(2026, 12, 27);
    struct Case
    {
        std::optional<QDate> stored;
        QDate start;
    };
    // Nothing stored and an invalid date both start at 1 January 1990. Others are clamped to the
    // range from 1900 to today: 1 March 1850 becomes 1 January 1900, not 1 March 1900, and a date
    // in 2030 becomes 27 December 2026.
    const Case cases[] = {
        { std::nullopt, QDate(1990, 1, 1) },
        { QDate(1995, 5, 17), QDate(1995, 5, 17) },
        { QDate(1850, 3, 1), QDate(1900, 1, 1) },
        { QDate(2030, 1, 1), today },
        { QDate(), QDate(1990, 1, 1) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(BirthDatePopup::startDate(c.stored, today), c.start) << c.start.toString().toStdString();
    // The chosen day is written with its own digits as midnight UTC. Converting from local
    // midnight could move it to the day before.
    EXPECT_EQ(BirthDatePopup::requestText(QDate(1995, 5, 17)), "1995-05-17T00:00:00.000Z");
    EXPECT_EQ(BirthDatePopup::requestText(QDate(1900, 1, 1)), "1900-01-01T00:00:00.000Z");
}

TEST(LocaleFormatsNumericDate, FollowsTheLanguagesPattern)
{
    // Day 17 cannot be mistaken for a month, and the single-digit month shows that no zero is
    // added.
    const QDate date(1995, 5, 17);
    EXPECT_EQ(LocaleFormats::numericDate(date, QLocale("en_US")), "5/17/1995");
    EXPECT_EQ(LocaleFormats::numericDate(date, QLocale("de_DE")), "17.5.1995");
    EXPECT_EQ(LocaleFormats::numericDate(date, QLocale("ja_JP")), "1995/5/17");
}

TEST(DateWheelPicker, TurnsKeepTheDateValidAndWithinTheBounds)
{
    const QDate today(2026, 12, 27);
    DateWheelPicker picker(QDate(2024, 3, 31), QDate(1900, 1, 1), today, QLocale("en_US"));
    std::vector<QDate> reported;
    // Collects each report, so the count at the end shows how many turns were announced and not
    // only where the wheels stopped.
    QObject::connect(&picker, &DateWheelPicker::dateChanged, [&reported](QDate date) { reported.push_back(date); });

    picker.monthWheel()->setFocus();
    QTest::keyClick(picker.monthWheel(), Qt::Key_Up); // March 31st → February: the last day of a leap February
    EXPECT_EQ(picker.date(), QDate(2024, 2, 29));
    EXPECT_EQ(picker.dayWheel()->rowCount(), 29);
    QTest::keyClick(picker.yearWheel(), Qt::Key_Down); // 2025 has no 29 February
    EXPECT_EQ(picker.date(), QDate(2025, 2, 28));
    QTest::keyClick(picker.yearWheel(), Qt::Key_PageDown); // past this year: stops at the last year
    EXPECT_EQ(picker.date(), QDate(2026, 2, 28));
    // In the year of the upper bound, December's day wheel can turn to days after today, which the
    // page turns below make use of.
    picker.setDate(QDate(2026, 12, 1));
    QTest::keyClick(picker.dayWheel(), Qt::Key_PageDown);
    QTest::keyClick(picker.dayWheel(), Qt::Key_PageDown);
    QTest::keyClick(picker.dayWheel(), Qt::Key_PageDown);
    QTest::keyClick(picker.dayWheel(), Qt::Key_PageDown);
    QTest::keyClick(picker.dayWheel(), Qt::Key_PageDown);
    QTest::keyClick(picker.dayWheel(), Qt::Key_PageDown); // 31 December is after today
    EXPECT_EQ(picker.date(), today);
    // Nine reports match the nine key presses: one on the month wheel, two on the year wheel and
    // six on the day wheel.
    EXPECT_EQ(reported.size(), 9u);
    EXPECT_EQ(reported.back(), today);
    EXPECT_EQ(picker.yearWheel()->textAt(0), "1900");
    // Both end years count: row 0 is 1900 and row 126 is 2026, which makes 127 rows.
    EXPECT_EQ(picker.yearWheel()->rowCount(), 2026 - 1900 + 1);
}

class BirthDatePopupTest : public PagesFixture
{
protected:
    void SetUp() override
    {
        PagesFixture::SetUp();
        // The clock is fixed at 27 December 2026, so the popup's idea of today does not depend on
        // the day the tests run.
        Clock::setShared(&clock);
    }
    void TearDown() override
    {
        Clock::setShared(nullptr);
        PagesFixture::TearDown();
    }

    // The tests call this without awaiting it: it runs until the popup is shown, stays suspended
    // while it is open, and counts a closing when show finishes.
    QCoro::Task<> open(std::optional<QDate> stored)
    {
        BirthDatePopup::Change record = [this](QDate date) { changes.push_back(date); };
        co_await BirthDatePopup::show(rootPage, std::move(stored), std::move(record));
        ++closings;
    }

    // Null when the top page is anything else, so the null checks in the tests also prove that the
    // popup opened.
    BirthDatePopup* popup() const { return qobject_cast<BirthDatePopup*>(topPage()); }

    ManualClock clock { QDateTime(QDate(2026, 12, 27), QTime(9, 0)) };
    std::vector<QDate> changes;
    int closings = 0;
};

TEST_F(BirthDatePopupTest, SitsAtTheBottomLeftAndDoneClosesIt)
{
    open(std::nullopt);
    advance(400);
    ASSERT_NE(popup(), nullptr);
    // With a height of 248 in a window of 812, the popup starts at y = 564 and fills the full
    // width.
    EXPECT_EQ(popup()->geometry(), QRect(0, 812 - 248, 375, 248));
    EXPECT_EQ(popup()->picker()->date(), QDate(1990, 1, 1));
    auto* scaffold = popup()->findChild<PageScaffold*>();
    ASSERT_NE(scaffold, nullptr);
    EXPECT_EQ(scaffold->titleLabel()->text(), "Date of Birth");
    EXPECT_EQ(scaffold->leadingItem(), nullptr);
    screenshot(QStringLiteral("birth-date-popup"));

    // One key turns 1990 into 1991. By the time the popup has closed, that date must have been
    // handed over exactly once.
    QTest::keyClick(popup()->picker()->yearWheel(), Qt::Key_Down);
    QAbstractButton* done = scaffold->trailingItem();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->text(), "Done");
    QTest::mouseClick(done, Qt::LeftButton);
    advance(400);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(changes, std::vector<QDate> { QDate(1991, 1, 1) });
    EXPECT_EQ(topPage(), rootPage);
}

TEST_F(BirthDatePopupTest, AClickOutsideClosesItWithoutAChange)
{
    open(QDate(1995, 5, 17));
    advance(400);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->picker()->date(), QDate(1995, 5, 17));
    // Lies well above the popup's top edge at 564. Whatever widget is found there gets the click,
    // so the point is mapped into that widget's own coordinates.
    const QPoint outside(200, 100);
    QWidget* barrier = window.childAt(outside);
    ASSERT_NE(barrier, nullptr);
    QTest::mouseClick(barrier, Qt::LeftButton, {}, barrier->mapFrom(&window, outside));
    advance(400);
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(changes.empty());
}
