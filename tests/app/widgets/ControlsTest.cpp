/*
 * Drives a set of Qt form controls and an email typo checker through their public calls and checks
 * the state they report. Tests that depend on time use a fixture that replaces the shared
 * scheduler with a manual one, so timers and slides progress only when a test calls advance().
 * Such a test typically builds and shows a widget, lets the event loop settle its geometry, acts
 * through synthetic clicks, keys or drag calls, then steps the clock and reads back positions,
 * colours or callback records. String and snapping helpers are called directly without the
 * fixture. Widgets require a QApplication to exist before a test body runs.
 */
#include "utils/EmailTypoChecker.h"
#include "utils/Scheduler.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/BulletWidget.h"
#include "widgets/elements/CheckboxText.h"
#include "widgets/elements/MarqueeWidget.h"
#include "widgets/elements/TambrixSegmentedControl.h"
#include "widgets/elements/TambrixSwitch.h"
#include "widgets/elements/TambrixSwitchItemWidget.h"
#include "widgets/elements/TambrixTextField.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Steps every timer and animation of the kit by hand.
class ManualTime : public ::testing::Test
{
protected:
    // Runs before the test body, so the widgets built there live entirely under the manual clock.
    void SetUp() override { Scheduler::setShared(&scheduler); }
    // Runs after the body's widgets are gone but before the scheduler member is destroyed, so the
    // shared pointer never outlives its target.
    void TearDown() override { Scheduler::setShared(nullptr); }
    void advance(int ms)
    {
        // The clock moves first, then the event loop runs, so that events posted by timer
        // callbacks are delivered before the test reads any state.
        scheduler.advance(std::chrono::milliseconds(ms));
        QApplication::processEvents();
    }
    // GoogleTest builds a new fixture for each test, so neither elapsed time nor pending callbacks
    // carry over to the next one.
    ManualScheduler scheduler;
};

using SegmentedControlTest = ManualTime;

TEST(ThumbSnapTest, DropSnapsToTheSlotHoldingTheLeftEdge)
{
    struct Case
    {
        double left;
        // Slot index, or -1 when the edge lies exactly on a boundary: 160 falls between 150 and
        // 250 and gives 2, while 150 belongs to neither slot 1 nor slot 2.
        int expected;
    };
    // slot 100, three entries: slot p holds lefts strictly between p·100 − 50 and p·100 + 50.
    const Case cases[] = { { 0, 0 }, { 49.9, 0 }, { 50, -1 }, { 50.1, 1 }, { 149.9, 1 }, { 150, -1 }, { 160, 2 }, { 200, 2 } };
    for (const auto& c : cases)
        EXPECT_EQ(TambrixSwitchItemWidget::snapPosition(c.left, 100, 3), c.expected) << c.left;
}

TEST_F(SegmentedControlTest, DroppingPastTheMiddleOfTheLastSlotSelectsItWithOneHaptic)
{
    // -1 is no valid index, so a callback that never ran can be told from a selection of entry 0.
    // The counters are declared before the control because its lambdas refer to them and must not
    // outlive them.
    int chosen = -1;
    int haptics = 0;
    TambrixSegmentedControl control({ .entries = { { "Day" }, { "Week" }, { "Month" } },
                                      .onSelect = [&](int p) { chosen = p; } });
    control.setSelectionHaptic([&] { ++haptics; });
    control.resize(308, 40); // slot (308 − 8) / 3 = 100
    control.show();
    // Delivers the pending show and resize events, so the thumb has its final geometry before it
    // is measured.
    QApplication::processEvents();
    TambrixSwitchItemWidget* thumb = control.thumb();
    EXPECT_EQ(thumb->width(), 100);
    EXPECT_EQ(thumb->height(), 32);

    // The thumb rests at 0 and is gripped at 50, so its left edge follows the pointer minus 50.
    // Pointer 900 would give 850 and is held at 200, the last slot's left edge; pointer 210 gives
    // 160 again, so the clamping does not shift the grip.
    thumb->beginDrag(50);
    thumb->dragTo(900); // kept within the track
    EXPECT_DOUBLE_EQ(thumb->left(), 200);
    thumb->dragTo(210); // left 160, past the middle of the last slot
    thumb->endDrag();
    EXPECT_EQ(chosen, 2);
    // Two moves and one drop still give a single haptic.
    EXPECT_EQ(haptics, 1);
    // The drop leaves the thumb at 160; it reaches the slot's edge at 200 only once the slide has
    // run its full time.
    advance(TambrixSwitchItemWidget::slideMs);
    EXPECT_DOUBLE_EQ(thumb->left(), 200);
}

TEST_F(SegmentedControlTest, DroppingOnTheSelectedEntryReportsItWithoutAHaptic)
{
    int chosen = -1;
    int haptics = 0;
    TambrixSegmentedControl control({ .entries = { { "A" }, { "B" } }, .selected = 1, .onSelect = [&](int p) { chosen = p; } });
    control.setSelectionHaptic([&] { ++haptics; });
    control.resize(208, 40);
    control.show();
    // The initial selection also slides in, so it must finish before the drag; otherwise the thumb
    // would not start from 100.
    advance(TambrixSwitchItemWidget::slideMs);
    control.thumb()->beginDrag(0);
    // Moves the left edge from 100 to 80, which is still within slot 1 (50 to 150). The drop
    // therefore reports entry 1 again, but nothing changed that would call for a haptic.
    control.thumb()->dragTo(-20);
    control.thumb()->endDrag();
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(haptics, 0);
}

TEST_F(SegmentedControlTest, ClicksSelectOtherEntriesOnlyWhileEnabled)
{
    std::vector<int> chosen;
    int haptics = 0;
    TambrixSegmentedControl control({ .entries = { { "A" }, { "B" }, { "C" } }, .onSelect = [&](int p) { chosen.push_back(p); } });
    control.setSelectionHaptic([&] { ++haptics; });
    control.resize(308, 40);
    control.show();
    QApplication::processEvents();
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.entryRect(2).center());
    // The callback never calls setSelected, so entry 0 is still selected after the click on entry
    // 2. Unlike a drop, a click on the selected entry reports nothing.
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(control.entryRect(0).center().x(), 38)); // the selected one
    control.setControlEnabled(false);
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.entryRect(1).center());
    EXPECT_EQ(chosen, std::vector<int>({ 2 }));
    EXPECT_EQ(haptics, 0); // a click has no haptic
}

TEST_F(SegmentedControlTest, ThumbSlidesToANewSelectionOver200ms)
{
    TambrixSegmentedControl control({ .entries = { { "A" }, { "B" }, { "C" } }, .selected = 2 });
    control.resize(308, 40);
    control.show();
    // Handles events without moving the manual clock, so the slide towards 200 cannot have
    // finished yet.
    QApplication::processEvents();
    // A first selection other than 0 slides in from the left.
    EXPECT_LT(control.thumb()->left(), 200);
    advance(TambrixSwitchItemWidget::slideMs);
    EXPECT_DOUBLE_EQ(control.thumb()->left(), 200);
    control.setSelected(0);
    // Halfway through the slide only strict bounds are checked, which keeps the test independent
    // of the easing curve.
    advance(100);
    EXPECT_GT(control.thumb()->left(), 0);
    EXPECT_LT(control.thumb()->left(), 200);
    advance(100);
    EXPECT_DOUBLE_EQ(control.thumb()->left(), 0);
    EXPECT_EQ(control.entryColor(0), QColor(0, 127, 213));
    EXPECT_EQ(control.entryColor(1), QColor(0xFF696969));
    EXPECT_EQ(control.entryFont(0).weight(), 600);
    EXPECT_EQ(control.entryFont(1).weight(), 500);
}

using SwitchTest = ManualTime;

TEST_F(SwitchTest, ReportsTheWantedValueAndShowsTheOneItIsGiven)
{
    std::vector<bool> asked;
    TambrixSwitch toggle(false, [&](bool v) { asked.push_back(v); }, QColor(0xFF2F8400));
    toggle.show();
    // Without a position the click lands in the middle of the widget. It only asks for the
    // opposite value; the switch keeps its own until setValue is called.
    QTest::mouseClick(&toggle, Qt::LeftButton);
    EXPECT_EQ(asked, std::vector<bool>({ true }));
    EXPECT_FALSE(toggle.value()); // the caller decides
    EXPECT_EQ(toggle.knobPosition(), 0.0);
    toggle.setValue(true);
    advance(200);
    EXPECT_EQ(toggle.knobPosition(), 1.0);
    EXPECT_EQ(toggle.trackColor(), QColor(0xFF2F8400));
    const QImage image = toggle.grab().toImage();
    // With the knob at 1.0 the left end of the track is uncovered, so a pixel there at mid-height
    // shows the painted track colour.
    EXPECT_EQ(QColor(image.pixel(8, TambrixSwitch::trackHeight / 2)).rgb(), QColor(0xFF2F8400).rgb());
    QTest::mouseClick(&toggle, Qt::LeftButton);
    // The second click asks for false because setValue had made the current value true.
    EXPECT_EQ(asked, std::vector<bool>({ true, false }));
}

using TextFieldTest = ManualTime;

TEST_F(TextFieldTest, TypoHintAppearsOneSecondAfterTheLastKeyAndTypingHidesIt)
{
    TambrixTextField field({ .labelText = "Email", .input = TambrixTextInput::email });
    field.show();
    field.lineEdit()->setFocus();
    QTest::keyClicks(field.lineEdit(), "anna@gmial.co");
    advance(600);
    // This key restarts the delay. By the check at 999 ms, 1599 ms have passed since the first
    // batch, so a timer that was not restarted would already have shown the hint.
    QTest::keyClicks(field.lineEdit(), "m");
    advance(999);
    EXPECT_FALSE(field.suggestion().has_value()); // one second after the last key, not the first
    advance(1);
    ASSERT_TRUE(field.suggestion().has_value());
    EXPECT_EQ(*field.suggestion(), "anna@gmail.com");
    EXPECT_TRUE(field.suggestionLine()->isVisible());
    EXPECT_EQ(field.suggestionLink()->text(), "anna@gmail.com");

    QTest::keyClick(field.lineEdit(), Qt::Key_Backspace);
    EXPECT_FALSE(field.suggestion().has_value()); // at once
    EXPECT_FALSE(field.suggestionLine()->isVisible());
}

TEST_F(TextFieldTest, ClickingTheSuggestionPutsItIntoTheFieldAndTheHintGoes)
{
    TambrixTextField field({ .input = TambrixTextInput::email });
    field.show();
    QTest::keyClicks(field.lineEdit(), "Bob@hotmial.com");
    advance(TambrixTextField::suggestionDelayMs);
    ASSERT_TRUE(field.suggestion().has_value());
    QTest::mouseClick(field.suggestionLink(), Qt::LeftButton);
    EXPECT_EQ(field.text(), "Bob@hotmail.com");
    // The hint asked about the earlier text: once accepted it has nothing left to say, also later.
    EXPECT_FALSE(field.suggestion().has_value());
    EXPECT_FALSE(field.suggestionLine()->isVisible());
    // Two full delays give a check set off by the replaced text time to fire, so a hint that came
    // back would be caught.
    advance(2 * TambrixTextField::suggestionDelayMs);
    EXPECT_FALSE(field.suggestionLine()->isVisible());
}

TEST_F(TextFieldTest, AHintWaitingForItsDelayIsDroppedWhenTheProgramSetsTheText)
{
    TambrixTextField field({ .input = TambrixTextInput::email });
    field.show();
    QTest::keyClicks(field.lineEdit(), "Bob@hotmial.com");
    advance(TambrixTextField::suggestionDelayMs / 2);
    field.setText("bob@tambrix.example");
    // Only half a delay was left when the text was set, so a hint still waiting would have come
    // due by now.
    advance(TambrixTextField::suggestionDelayMs);
    EXPECT_FALSE(field.suggestionLine()->isVisible());
}

TEST_F(TextFieldTest, OtherKindsGetNoHint)
{
    TambrixTextField field({ .input = TambrixTextInput::username });
    field.show();
    // The same misspelling draws a hint in an email field, so the field's kind alone makes the
    // difference here.
    QTest::keyClicks(field.lineEdit(), "anna@gmial.com");
    advance(2000);
    EXPECT_FALSE(field.suggestion().has_value());
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(TextFieldTest, ATrailingSpaceStaysVisible)
{
    // Only a space at the very end becomes a no-break space; the one between "a" and "b" stays
    // plain. The next case shows the way back: a no-break space that is no longer last turns into
    // a plain one.
    EXPECT_EQ(TambrixTextField::keepTrailingSpaceVisible("a b "), QString("a b") + QChar(0x00A0));
    EXPECT_EQ(TambrixTextField::keepTrailingSpaceVisible(QString("a") + QChar(0x00A0) + "b"), "a b");
    EXPECT_EQ(TambrixTextField::keepTrailingSpaceVisible("ab"), "ab");

    TambrixTextField field({ .input = TambrixTextInput::name, .style = TextFieldStyle::inlineEnd });
    field.show();
    QTest::keyClicks(field.lineEdit(), "Ann ");
    // The substituted character is part of what text() returns, so a caller reading the field at
    // this moment gets U+00A0 instead of a space.
    EXPECT_EQ(field.text(), QString("Ann") + QChar(0x00A0));
    // Rewriting the text must leave the cursor at the end, or the "B" typed next would land in the
    // wrong place.
    EXPECT_EQ(field.lineEdit()->cursorPosition(), 4);
    QTest::keyClicks(field.lineEdit(), "B");
    EXPECT_EQ(field.text(), "Ann B");
    // Alignment is a set of flags that may include a vertical one, so the horizontal bit is tested
    // by itself.
    EXPECT_TRUE(field.lineEdit()->alignment() & Qt::AlignRight);
}

TEST_F(TextFieldTest, ValidatorMessageShowsUnderTheFieldWithTheErrorOutline)
{
    TambrixTextField field({ .labelText = "Username", .input = TambrixTextInput::username,
                             .validator = [](TambrixTextInput kind, const QString& text) -> std::optional<QString> {
                                 EXPECT_EQ(kind, TambrixTextInput::username);
                                 // A returned string is the error message, and nullopt means the
                                 // text is valid.
                                 if (text.isEmpty())
                                     return QString("Username can't be empty.");
                                 return std::nullopt;
                             } });
    EXPECT_EQ(field.floatingLabel(), "   Username   ");
    // The field is already empty here, but the outline stays neutral until validate() is called.
    EXPECT_EQ(field.outlineColor(), QColor(0xFF464646));
    EXPECT_FALSE(field.validate());
    EXPECT_EQ(field.errorText().value_or(""), "Username can't be empty.");
    EXPECT_EQ(field.outlineColor(), QColor(0xFFD50000));
    field.setText("drummer");
    EXPECT_TRUE(field.validate());
    EXPECT_EQ(field.outlineColor(), QColor(0xFF464646));
}

TEST(TextFieldKindsTest, PasswordObscuringFollowsTheOption)
{
    // Both fields are of the password kind, so the difference in echo mode can come only from
    // obscureText.
    TambrixTextField hidden({ .input = TambrixTextInput::password, .obscureText = true });
    TambrixTextField shown({ .input = TambrixTextInput::password, .obscureText = false });
    EXPECT_EQ(hidden.lineEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(shown.lineEdit()->echoMode(), QLineEdit::Normal);
}

TEST(EmailTypoCheckerTest, KnowsOneHundredDistinctDomains)
{
    // A set drops duplicates, so reaching a size of 100 proves that many different domains, not
    // merely that many entries.
    QSet<QString> seen;
    for (const char* domain : EmailTypoChecker::knownDomains())
    {
        ASSERT_NE(domain, nullptr);
        EXPECT_EQ(QString(domain), QString(domain).toLower());
        seen.insert(domain);
    }
    EXPECT_EQ(seen.size(), 100);
}

TEST(EmailTypoCheckerTest, Suggestions)
{
    struct Case
    {
        const char* text;
        const char* expected; // nullptr for none
    };
    // Worked distances: "hotmal.cm" needs an "i" and an "o" to become "hotmail.com", two edits
    // against an 11-character candidate, so it is suggested. "wb.dd" is also two edits from
    // "web.de", but that has only 6 characters.
    const Case cases[] = {
        { "anna.gmail.com", nullptr },          // no "@"
        { "a@b@gmail.com", nullptr },           // two "@"
        { "anna@gm", nullptr },                 // domain under 3 characters
        { "anna@gmail.com", nullptr },          // known
        { "anna@GMAIL.COM", nullptr },          // known, in any case
        { "Anna@gmial.com", "Anna@gmail.com" }, // neighbours swapped; the local part keeps its case
        { "anna@gmal.com", "anna@gmail.com" },  // distance 1
        { "anna@hotmal.cm", "anna@hotmail.com" }, // distance 2, candidate of 8 or more
        { "anna@wb.dd", nullptr },              // distance 2 from "web.de", a candidate under 8
        { "anna@mail.ru", nullptr },            // known
        { "anna@live.con", "anna@live.com" },
        { "anna@xyzxyzxyz.org", nullptr },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const auto result = EmailTypoChecker::getSuggestion(c.text);
        if (c.expected == nullptr)
            EXPECT_FALSE(result.has_value()) << result.value_or("").toStdString();
        else
            EXPECT_EQ(result.value_or("<none>"), QString(c.expected));
    }
}

// An exact match must be looked for across the whole list before any close one is accepted. Among
// close ones list order decides, not distance: "hotmail.xe" is one edit from "hotmail.de" and two
// from "hotmail.fr", yet the latter is expected because it comes earlier.
TEST(EmailTypoCheckerTest, ExactKnownDomainWinsOverAnEarlierCloseOne)
{
    // "hotmail.de" is two edits from the earlier "hotmail.fr" (long enough to qualify) but is known itself.
    EXPECT_EQ(EmailTypoChecker::levenshtein("hotmail.fr", "hotmail.de"), 2);
    EXPECT_FALSE(EmailTypoChecker::getSuggestion("x@hotmail.de").has_value());
    // One typo away from both: the earlier of the two is proposed.
    EXPECT_EQ(EmailTypoChecker::getSuggestion("x@hotmail.xe").value_or(""), "x@hotmail.fr");
}

TEST(EmailTypoCheckerTest, LengthDifferenceOfThreeIsNeverSuggested)
{
    EXPECT_EQ(EmailTypoChecker::levenshtein("gmail.com", "gmail.comxyz"), 3);
    EXPECT_FALSE(EmailTypoChecker::getSuggestion("x@gmail.comxyz").has_value());
    EXPECT_TRUE(EmailTypoChecker::isAdjacentSwap("ab", "ba"));
    // A swap means exactly two neighbouring characters exchanged: "cba" exchanges the outer ones
    // of "abc", and equal strings contain no swap.
    EXPECT_FALSE(EmailTypoChecker::isAdjacentSwap("abc", "cba"));
    EXPECT_FALSE(EmailTypoChecker::isAdjacentSwap("a", "a"));
}

TEST(CheckboxTextTest, SplitsTheSentenceAtTheFirstBar)
{
    // The bar itself is dropped, while the space before it stays in the first part and separates
    // the sentence from the link that follows. Later bars are ordinary text.
    const auto [before, after] = CheckboxText::splitAtBar("By signing up, you're agreeing to our |.");
    EXPECT_EQ(before, "By signing up, you're agreeing to our ");
    EXPECT_EQ(after, ".");
    const auto [b2, a2] = CheckboxText::splitAtBar("x|y|z");
    EXPECT_EQ(b2, "x");
    EXPECT_EQ(a2, "y|z");
}

TEST(CheckboxTextTest, ShowsBothLinksInTheSentenceAndTurnsRedOnError)
{
    int terms = 0;
    int privacy = 0;
    CheckboxText text({ "By signing up, you're agreeing to our |.", "Terms of Use", "and", "Privacy Policy" },
                      [&] { ++terms; }, [&] { ++privacy; });
    // The links and the joining word take the place of the bar, and the full stop after it closes
    // the sentence.
    EXPECT_EQ(text.plainText(), "By signing up, you're agreeing to our Terms of Use and Privacy Policy.");
    EXPECT_EQ(text.textColor(), QColor(0xFF696969));
    text.setError(true);
    EXPECT_EQ(text.textColor(), QColor(0xFFD50000));
    // Every piece, links included, is drawn in the error colour.
    EXPECT_EQ(text.text().count("#d50000"), 3);
    // Emitting the signal directly tests the routing from link target to callback without having
    // to find the link's position in the laid-out text.
    emit text.linkActivated("terms");
    emit text.linkActivated("privacy");
    EXPECT_EQ(terms, 1);
    EXPECT_EQ(privacy, 1);
}

TEST(CheckboxTextTest, CatalogueTextIsNeverMarkup)
{
    // The label's text is rich text, so each "<" from the catalogue must be escaped or it would
    // start a tag. No link is activated here, so empty callbacks are enough.
    CheckboxText text({ "<b>x</b> |", "<i>T</i>", "&", "P" }, {}, {});
    EXPECT_FALSE(text.text().contains("<b>"));
    EXPECT_TRUE(text.text().contains("&lt;b&gt;"));
}

TEST(BulletWidgetTest, WrapsItsText)
{
    BulletWidget bullet("A long line that goes on and on and has to wrap inside a narrow column of the page");
    EXPECT_TRUE(bullet.label()->wordWrap());
    // The bullet is a top-level widget with no parent layout to size it, so the height its text
    // needs when wrapped at 160 is asked for explicitly.
    bullet.resize(160, bullet.heightForWidth(160));
    bullet.show();
    QApplication::processEvents();
    EXPECT_EQ(bullet.label()->x(), BulletWidget::dotSize + BulletWidget::gap);
}

// A row of a bullet and a control: a one-line bullet must not stretch the row to several lines' height.
// In a page's column with room to spare, a one-line bullet beside a switch keeps to one line's height: the
// spare room goes to the column's stretch, not into the row.
TEST(BulletWidgetTest, KeepsToItsTextsHeightInAColumnWithRoomToSpare)
{
    // Done before the widgets exist, so that whatever fonts it registers are available when the
    // label's height is measured.
    Theme::registerFonts();
    QWidget page;
    // The page lives on the stack and owns the heap objects below: layouts and widgets added to
    // its column become its children and are deleted with it.
    auto* column = new QVBoxLayout(&page);
    auto* row = new QHBoxLayout;
    auto* bullet = new BulletWidget("Private profile");
    row->addWidget(bullet, 1);
    row->addWidget(new TambrixSwitch(true, {}));
    column->addLayout(row);
    column->addStretch();
    page.resize(375, 760);
    page.show();
    QApplication::processEvents();
    // The switch may be taller than a line of text, so the limit is the larger of the two heights.
    EXPECT_LE(bullet->height(), std::max(bullet->label()->height(), TambrixSwitch::trackHeight));
}

using MarqueeTest = ManualTime;

TEST_F(MarqueeTest, LongTextLoopsToTheEndAndBack)
{
    auto* label = new QLabel(QString(40, QChar('M')));
    MarqueeWidget marquee(label);
    marquee.resize(120, marquee.height());
    marquee.show();
    QApplication::processEvents();
    // Moves no time, but lets work that is already due run before the offsets are read.
    advance(0);
    ASSERT_GT(marquee.maxOffset(), 50);
    EXPECT_EQ(marquee.offset(), 50); // starts 50 points in
    advance(MarqueeWidget::pauseMs);
    EXPECT_EQ(marquee.offset(), 50);
    advance(MarqueeWidget::travelMs);
    EXPECT_EQ(marquee.offset(), marquee.maxOffset());
    // One step covers both the pause at the far end and the way back, which ends at 0 and not at
    // the 50 where the loop began.
    advance(MarqueeWidget::pauseMs + MarqueeWidget::travelMs);
    EXPECT_EQ(marquee.offset(), 0);
    marquee.hide();
    // Lets the next pause run out after hiding, then checks that nothing further has been queued.
    advance(MarqueeWidget::pauseMs);
    EXPECT_EQ(scheduler.pendingCount(), 0u); // the loop stops once hidden
}

// Out along the ease curve, cubic Bézier (0.25, 0.1) (0.25, 1): 0.80 of the way at half time; back along the
// ease-out curve, cubic Bézier (0, 0) (0.58, 1): 0.68 of the way at half time.
TEST_F(MarqueeTest, ScrollsOutEasedAndBackEasedOut)
{
    MarqueeWidget marquee(new QLabel(QString(40, QChar('M'))));
    marquee.resize(120, marquee.height());
    marquee.show();
    QApplication::processEvents();
    advance(0);
    // The end depends on font metrics, so the expected offsets are computed from it and the
    // tolerance is 1.5 % of it.
    const double end = marquee.maxOffset();
    ASSERT_GT(end, 100);
    advance(MarqueeWidget::pauseMs + MarqueeWidget::travelMs / 2);
    // The way out covers only end − 50. For an end of 1050 the half-time offset is 50 + 0.8024 ·
    // 1000 = 852.4, give or take 15.75.
    EXPECT_NEAR(marquee.offset(), 50 + 0.8024 * (end - 50), 0.015 * end);
    // Finishes the way out, waits at the end and goes half the time back. For an end of 1050 that
    // leaves 1050 · 0.3154 ≈ 331, where linear motion would be at 525.
    advance(MarqueeWidget::travelMs / 2 + MarqueeWidget::pauseMs + MarqueeWidget::travelMs / 2);
    EXPECT_NEAR(marquee.offset(), end * (1 - 0.6846), 0.015 * end);
}

TEST_F(MarqueeTest, TextThatFitsStaysStill)
{
    MarqueeWidget marquee(new QLabel("Hi"));
    marquee.resize(300, marquee.height());
    marquee.show();
    advance(0);
    // A scrolling marquee would be at its far end by now. An offset of 0 also shows that text
    // which fits does not get the 50-point start.
    advance(MarqueeWidget::pauseMs + MarqueeWidget::travelMs);
    EXPECT_EQ(marquee.offset(), 0);
}

} // namespace

namespace {

// Belongs to the same suite as the password test above, so it must use plain TEST as well:
// GoogleTest does not allow TEST and TEST_F to share a suite name.
TEST(TextFieldKindsTest, APageChangesTheFieldInPlace)
{
    TambrixTextField field({ .hintText = "Password", .labelText = "Password", .input = TambrixTextInput::password,
                             .obscureText = true });
    field.setObscureText(false); // the eye button
    EXPECT_EQ(field.lineEdit()->echoMode(), QLineEdit::Normal);
    // The setter takes the bare label; the three spaces on each side are added by the field, as
    // they are for a label given at construction.
    field.setLabelText("Passwort");
    EXPECT_EQ(field.floatingLabel(), "   Passwort   ");
    field.setHintText("Passwort");
    EXPECT_EQ(field.lineEdit()->placeholderText(), "Passwort");
    // Disabling the field must reach the inner line edit, since that is what receives the keys.
    field.setFieldEnabled(false);
    EXPECT_FALSE(field.lineEdit()->isEnabled());
}

} // namespace
