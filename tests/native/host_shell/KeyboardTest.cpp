/*
 * Checks which key presses in the host window become calls to the application, and how the
 * keyboard layout decides which keys play drums. Presses are made as Qt events and sent straight
 * to the window, and the resulting calls are read from the fixture's list. The last two tests need
 * no window: they check the layout tables and the dating of a key press with fixed numbers.
 */
#include "HostShellFixture.h"
#include "KeyEventTime.h"

#include <QCoreApplication>
#include <QKeyEvent>

using tambrix::EncodableMap;
using tambrix::EncodableValue;

namespace {

// sendEvent returns after the window has handled the press, so only the resulting call is still
// queued, and callsNamed delivers that.
void press(QWidget& target, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           quint32 nativeScanCode = 0)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, nativeScanCode, 0, 0, text);
    QCoreApplication::sendEvent(&target, &event);
}

// The key a "keyboardMac" call carries; each also carries the moment of its key press.
std::string typedKey(const tambrix::MethodCall& call)
{
    const EncodableValue* pressedAt = call.arguments.find("pressedAt");
    EXPECT_TRUE(pressedAt != nullptr && pressedAt->is<int64_t>());
    const EncodableValue* value = call.arguments.find("value");
    // A missing or wrongly typed value gives an empty text, so the caller's comparison fails
    // instead of reading a wrong type.
    return value != nullptr && value->is<std::string>() ? value->as<std::string>() : std::string();
}

} // namespace

using KeyboardTest = HostShellFixture;

TEST_F(KeyboardTest, EscapeSendsStopOnlyDuringARun)
{
    press(*window, Qt::Key_Escape, {});
    EXPECT_TRUE(callsNamed("menuInvoked").empty());

    callHost("startPerformanceMode");
    press(*window, Qt::Key_Escape, {});
    const auto calls = callsNamed("menuInvoked");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, EncodableValue(EncodableMap { { "args", "stop" } }));
}

TEST_F(KeyboardTest, FingerDrummingKeysAreSentOnlyWhileEnabled)
{
    press(*window, Qt::Key_R, "r");
    EXPECT_TRUE(callsNamed("keyboardMac").empty());

    callHost("toggleFingerDrumming", EncodableMap { { "enabled", true } });
    press(*window, Qt::Key_R, "r");
    press(*window, Qt::Key_R, "R", Qt::ShiftModifier); // the row holds the lower-case r
    press(*window, Qt::Key_Q, "q");                    // not a drum key
    auto calls = callsNamed("keyboardMac");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(typedKey(calls[0]), "r");

    callHost("toggleFingerDrumming", EncodableMap { { "enabled", false } });
    // The list still holds the call from the enabled phase, which would otherwise be found again.
    received.clear();
    press(*window, Qt::Key_R, "r");
    EXPECT_TRUE(callsNamed("keyboardMac").empty());
}

TEST_F(KeyboardTest, TheLayoutDecidesTheRow)
{
    callHost("toggleFingerDrumming", EncodableMap { { "enabled", true } });
    callsNamed(""); // let the window's own activation reports arrive first
    received.clear();
    // Changing the source alone tells the host nothing; the delegate reads it in the check that
    // follows.
    layouts.layout = "de";
    delegate->checkKeyboardLayout();
    EXPECT_EQ(window->keyboardLayout(), "5678rtzufghjcvbn");
    auto changes = callsNamed("keyboardChanged");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].arguments, EncodableValue(EncodableMap { { "keyboard", int32_t { 3 } } }));

    received.clear();
    // Index 6 of the row is z in "5678rtzufghjcvbn" and y in the U.S. row. The German row has no y
    // at all, so two presses give one call.
    press(*window, Qt::Key_Z, "z");
    press(*window, Qt::Key_Y, "y");
    auto keys = callsNamed("keyboardMac");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(typedKey(keys[0]), "z");

    // The physical key at the place of Y on a U.S. keyboard plays the same pad on every layout.
    received.clear();
    press(*window, Qt::Key_Z, "z", Qt::NoModifier, 29);
    keys = callsNamed("keyboardMac");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(typedKey(keys[0]), "z");

    // No change, no report.
    received.clear();
    delegate->checkKeyboardLayout();
    EXPECT_TRUE(callsNamed("keyboardChanged").empty());
}

TEST_F(KeyboardTest, ActivationReportsThenTheLayout)
{
    callsNamed("");
    received.clear();
    delegate->applicationDidBecomeActive();
    tambrix::test::deliverPostedWork();
    // More reports may follow, so only the first two are looked at: their order is what counts.
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(received[0].method, "applicationDidBecomeActive");
    EXPECT_EQ(received[0].arguments, EncodableValue(EncodableMap {}));
    EXPECT_EQ(received[1].method, "keyboardChanged");
}

TEST(KeyboardLayout, IdsAndRows)
{
    // An empty or unknown name falls back to 0. A variant in brackets may share its base layout's
    // id, as "de(nodeadkeys)" does with 3, or have its own, as "us(dvorak)" does.
    const std::vector<std::pair<QString, int>> ids {
        { "us", 0 }, { "", 0 }, { "fr", 1 }, { "de", 3 }, { "de(nodeadkeys)", 3 }, { "ch", 19 },
        { "us(dvorak)", 16300 }, { "us(colemak)", 12825 }, { "ru", 19456 }, { "lt", 30761 }, { "xx", 0 },
    };
    for (const auto& [layout, id] : ids)
        EXPECT_EQ(KeyboardLayout::idForXkbLayout(layout), id) << layout.toStdString();

    // Different ids can share a row, as 3 and -18133 do, and the unlisted id 12345 gets the same
    // row as 0.
    const std::vector<std::pair<int, QString>> rows {
        { 0, "5678rtyufghjcvbn" },  { 1, "(§è!rtyufghjcvbn" },  { 3, "5678rtzufghjcvbn" },
        { -18133, "5678rtzufghjcvbn" }, { 16300, "5678pyfguidhjkxb" }, { 1000004, "えおやゆすかんなはきくまそひこみ" },
        { 12345, "5678rtyufghjcvbn" },
    };
    for (const auto& [id, row] : rows)
    {
        EXPECT_EQ(KeyboardLayout::keyRowForId(id), row) << id;
        // One character for each of the positions 0 to 15, so a row of another length would leave
        // a position without a key or add one.
        EXPECT_EQ(KeyboardLayout::keyRowForId(id).size(), 16) << id;
    }

    // Codes 14 and 57 are the two ends of the row, but 43 codes apart for 15 steps, so a position
    // is not the code minus 14. Code 24 lies between them and has no position.
    EXPECT_EQ(KeyboardLayout::positionForKeyCode(14), 0);
    EXPECT_EQ(KeyboardLayout::positionForKeyCode(57), 15);
    EXPECT_FALSE(KeyboardLayout::positionForKeyCode(0));
    EXPECT_FALSE(KeyboardLayout::positionForKeyCode(24)); // Q
}

TEST(KeyEventTime, AServerStampOfTheLastSecondDatesThePress)
{
    using namespace std::chrono;
    // The low 32 bits of this time are 0x100, the same as handledStamp, so stamp and clock agree
    // apart from the wrap.
    const steady_clock::time_point handled { milliseconds(0x1'0000'0100LL) }; // the server's count has wrapped
    const std::uint64_t handledStamp = 0x100;
    // waited is how long before handled the press must be dated. From 0xFFFF'FF00 through the
    // 32-bit wrap to 0x100 is 0x200, or 512 ms, and from stamp 0 it is 256 ms. A stamp 5000 ms
    // old, or one ahead of the clock, gives zero.
    const struct
    {
        std::uint64_t stamp;
        milliseconds waited;
    } cases[] = {
        { handledStamp - 130, milliseconds(130) }, // the event waited behind a long frame
        { handledStamp, milliseconds(0) },
        { handledStamp + 2, milliseconds(0) },     // a coarse server clock a little ahead
        { 0xFFFF'FF00, milliseconds(0x200) },      // across the wrap
        { handledStamp - 5000, milliseconds(0) },  // not of the last second: handled now
        { 0, milliseconds(0x100) },
        { handledStamp + 600, milliseconds(0) },   // far ahead: another clock
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyEventTime::pressedAt(c.stamp, handled), handled - c.waited) << c.stamp;
}
