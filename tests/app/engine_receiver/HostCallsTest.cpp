/*
 * Checks the method calls that the host side sends to the application: the kind of answer, the
 * lines logged by the models and the notes sent to the engine. callFromHost carries a call through
 * the messenger and waits for its reply, after which takeLines empties the shared log so that each
 * case starts clean. Setup is completed before each HostCallsTest test, because notes would
 * otherwise be held by the sender and never reach the fake engine. Some tests go around the
 * channel and call the receiver or the key logic directly, where the order of steps matters.
 */
#include "ReceiverFixture.h"

#include "services/FingerDrummingKey.h"

using tambrix::EncodableMap;
using tambrix::EncodableValue;
using tambrix::MethodReply;

namespace {

// The expected value of a successful reply: an empty map, which is not the same as no value.
const EncodableValue emptyMap { EncodableMap {} };

EncodableValue arguments(std::initializer_list<std::pair<const char*, EncodableValue>> entries)
{
    EncodableMap map;
    for (const auto& [key, value] : entries)
        map[EncodableValue(key)] = value;
    return EncodableValue(map);
}

// Returns the playNote calls since the fake engine was last reset, leaving out other engine calls.
// The list keeps growing during a test, so callers compare against an earlier size.
std::vector<fake_engine::Call> playedNotes()
{
    std::vector<fake_engine::Call> played;
    for (const auto& call : fake_engine::calls())
        if (call.name == "playNote")
            played.push_back(call);
    return played;
}

using Pad = std::optional<ColoredDrumKitItemType>;

} // namespace

class HostCallsTest : public ReceiverFixture
{
protected:
    // ASSERT ends the setup at the first failure, and GoogleTest then skips the test body, so no
    // test runs against a sender that is still closed.
    void SetUp() override
    {
        ASSERT_TRUE(fake_engine::postSetupComplete());
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([this] { return bridge->sender().initialized(); }));
    }
};

// Three outcomes are kept apart: a known method with good arguments succeeds, a known method with
// missing or wrongly typed arguments is an error, and an unknown method is not implemented.
TEST_F(HostCallsTest, TheFiveMethodsAnswerAnEmptyMapAndOthersAreNotImplemented)
{
    installModels();
    // With finger drumming off, the keyboardMac case succeeds without playing or logging anything.
    drumKit->fingerDrumming = false;
    struct Case
    {
        std::string method;
        EncodableValue arguments;
        MethodReply::Kind answer;
        QStringList lines;
    };
    // The keyboard number may be 32-bit or 64-bit and may be negative, but 3.0 is refused. A menu
    // command is read from args, so a call that has only value is an error even though its text is
    // a valid command.
    const Case cases[] = {
        { "fractionCompleted", arguments({ { "progress", 0.25 } }), MethodReply::Kind::Success,
            { "songLoading.updateDownloadProgress 0.25" } },
        { "keyboardMac", arguments({ { "value", "5" } }), MethodReply::Kind::Success, {} },
        { "menuInvoked", arguments({ { "args", "Play/Pause" }, { "value", EncodableValue() } }),
            MethodReply::Kind::Success,
            { "menu.handleClick Play/Pause playAlong:none playback:none volume:model duration:none" } },
        { "keyboardChanged", arguments({ { "keyboard", 3 } }), MethodReply::Kind::Success, { "drumKit.keyboardChanged 3" } },
        { "keyboardChanged", arguments({ { "keyboard", int64_t(-17921) } }), MethodReply::Kind::Success,
            { "drumKit.keyboardChanged -17921" } },
        { "applicationDidBecomeActive", EncodableValue(), MethodReply::Kind::Success, {} },
        // Calls meant for other platforms' hosts, and wrong kinds of arguments.
        { "permissionRequested", arguments({ { "granted", true } }), MethodReply::Kind::NotImplemented, {} },
        { "updatedNumberOfSensorsFound", arguments({ { "number", 2 } }), MethodReply::Kind::NotImplemented, {} },
        { "fractionCompleted", arguments({ { "progress", "half" } }), MethodReply::Kind::Error, {} },
        { "fractionCompleted", EncodableValue(), MethodReply::Kind::Error, {} },
        { "keyboardChanged", arguments({ { "keyboard", 3.0 } }), MethodReply::Kind::Error, {} },
        { "menuInvoked", arguments({ { "value", "Play/Pause" } }), MethodReply::Kind::Error, {} },
    };
    for (const Case& c : cases)
    {
        const MethodReply reply = callFromHost(c.method, c.arguments);
        EXPECT_EQ(reply.kind, c.answer) << c.method;
        // Only a successful reply is expected to carry the empty map, so the value is not compared
        // for the other kinds.
        if (c.answer == MethodReply::Kind::Success)
        {
            EXPECT_EQ(reply.value, emptyMap) << c.method;
        }
        EXPECT_EQ(takeLines(), c.lines) << c.method;
    }
}

// A typed character is looked up in the row of keys, and its place there selects the pad. For v
// the place is 13, which holds the kick and plays note 36.
TEST_F(HostCallsTest, FingerDrummingKeys)
{
    installModels();
    // Pads without an item stay empty and make no sound. Place 1 is filled so that the case with
    // the repeated 6 can tell the places apart: the first 6 is at place 0, which is silent, while
    // a match at place 1 would play the high tom.
    std::vector<Pad> standard(16);
    standard[1] = ColoredDrumKitItemType::hiTom;
    standard[13] = ColoredDrumKitItemType::kick;
    struct Case
    {
        const char* name;
        bool fingerDrumming;
        QString keys;
        std::vector<Pad> pads;
        const char* typed;
        MethodReply::Kind answer;
        std::vector<int> played;
        QStringList lines;
    };
    const QString defaultKeys = QStringLiteral("5678rtyufghjcvbn");
    const QString seventeen = QStringLiteral("5678قفغعبلاتؤرلاى"); // a layout whose row is longer than the pads
    // Only a character missing from the row, or an empty text, is an error, and only while finger
    // drumming is on. A place without a pad is a silent success: the last character of the long
    // row is at 16, one past the 16 pads, and a kit without pads has none at 13.
    const Case cases[] = {
        { "switched off", false, defaultKeys, standard, "v", MethodReply::Kind::Success, {}, {} },
        { "switched off, any text", false, defaultKeys, standard, "q", MethodReply::Kind::Success, {}, {} },
        { "empty pad", true, defaultKeys, standard, "5", MethodReply::Kind::Success, {}, {} },
        { "kick", true, defaultKeys, standard, "v", MethodReply::Kind::Success, { 36 },
            { "notes.addPressedKey v", "notes.playNoteManually 0 36" } },
        { "first place of the text", true, QStringLiteral("6666rtyufghjcvbn"), standard, "6",
            MethodReply::Kind::Success, {}, {} },
        { "not in the row", true, defaultKeys, standard, "q", MethodReply::Kind::Error, {}, {} },
        { "empty text", true, defaultKeys, standard, "", MethodReply::Kind::Error, {}, {} },
        { "past the pads", true, seventeen, standard, "ى", MethodReply::Kind::Success, {}, {} },
        { "no pads for the kit", true, defaultKeys, {}, "v", MethodReply::Kind::Success, {}, {} },
    };
    for (const Case& c : cases)
    {
        drumKit->fingerDrumming = c.fingerDrumming;
        drumKit->keys = c.keys;
        drumKit->pads = c.pads;
        // Calls from earlier cases are still in the engine's list, so only those from this index
        // onward belong to the current case.
        const size_t before = playedNotes().size();
        const MethodReply reply = callFromHost("keyboardMac", arguments({ { "value", c.typed } }));
        EXPECT_EQ(reply.kind, c.answer) << c.name;
        std::vector<int> played;
        const auto calls = playedNotes();
        for (size_t index = before; index < calls.size(); ++index)
            played.push_back(calls[index].arguments.at(0).as<int32_t>());
        EXPECT_EQ(played, c.played) << c.name;
        EXPECT_EQ(takeLines(), c.lines) << c.name;
    }
    // The kick is the only case that plays, so its hit is still the latest note after the silent
    // and refused cases that follow it.
    EXPECT_EQ(notes->latestNote(), (Note { "manual", 36, std::nullopt, 0 }));
}

// The result is a place counted from zero, or -1 when nothing matches. An empty text needs its own
// check, since a plain text search would find it at place 0.
TEST(FingerDrummingKeyIndex, CountsCharactersAndNeverMatchesAnEmptyText)
{
    EXPECT_EQ(FingerDrummingKey::padIndex("5678rtyufghjcvbn", "r"), 4);
    EXPECT_EQ(FingerDrummingKey::padIndex("5678rtyufghjcvbn", ""), -1);
    EXPECT_EQ(FingerDrummingKey::padIndex("5678rtyufghjcvbn", "x"), -1);
    // Two characters that come again later are found at their first place.
    EXPECT_EQ(FingerDrummingKey::padIndex(QStringLiteral("5678قفغعبلاتؤرلاى"), QStringLiteral("لا")), 9);
    // A character outside the basic plane counts as one.
    EXPECT_EQ(FingerDrummingKey::padIndex(QStringLiteral("\U0001F941abc"), "b"), 2);
}

// Judging a key redraws the run; the pad's sound must already be on its way, or it can miss the next block.
TEST_F(HostCallsTest, AKeysSoundIsSentBeforeItsHitIsJudged)
{
    installModels();
    drumKit->fingerDrumming = true;
    drumKit->keys = QStringLiteral("5678rtyufghjcvbn");
    drumKit->pads = std::vector<Pad>(16);
    drumKit->pads[13] = ColoredDrumKitItemType::kick;
    // Drops earlier lines so that the comparison below sees only those of this key.
    takeLines();
    // This copy refers to the same list the notes model writes to, so the sound and the judging
    // land in one log and their order can be compared.
    CallLog log = notes->log;
    const auto outcome = FingerDrummingKey::play("v", *drumKit, notes,
        [log](int note) { log->append(QStringLiteral("sound %1").arg(note)); });
    EXPECT_EQ(outcome, FingerDrummingKey::Outcome::played);
    EXPECT_EQ(takeLines(), (QStringList { "sound 36", "notes.addPressedKey v", "notes.playNoteManually 0 36" }));
}

// A command may take long, so the host must get its answer while the command is still held at the
// gate.
TEST_F(HostCallsTest, AMenuCommandIsAnsweredBeforeItHasFinished)
{
    installModels();
    setRunModels();
    menu->holdClicks = true;
    const MethodReply reply = callFromHost("menuInvoked", arguments({ { "args", "Toggle Metronome" } }));
    EXPECT_EQ(reply.kind, MethodReply::Kind::Success);
    EXPECT_FALSE(menu->finished);
    EXPECT_EQ(takeLines(),
        QStringList({ "menu.handleClick Toggle Metronome playAlong:model playback:model volume:model duration:model" }));

    // Lets the held command finish before the test ends, so that it does not outlive the models it
    // was given.
    menu->gate.open();
    EXPECT_TRUE(tambrix::test::runEventLoopUntil([this] { return menu->finished; }));
}

TEST_F(HostCallsTest, TheMenuCommandStartsOnALaterTurn)
{
    installModels();
    bool answered = false;
    auto result = std::make_shared<tambrix::MethodChannel::Result>([&answered](std::vector<uint8_t>) { answered = true; });
    // Calls the receiver directly, because callFromHost runs the event loop and would let the
    // command start before the log could be checked.
    bridge->receiver().handlePlatformCalls({ "menuInvoked", arguments({ { "args", "Stop" } }) }, result);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(log->isEmpty()) << "the command has not started while the call is being answered";
    EXPECT_TRUE(tambrix::test::runEventLoopUntil([this] { return !log->isEmpty(); }));
}

// Being signed in is not enough: a user whose verified value is 0 is not refreshed either. The
// number of session reads stands for the start of a refresh.
TEST_F(HostCallsTest, BecomingActiveRefreshesOnlyAVerifiedUser)
{
    struct Case
    {
        const char* name;
        std::optional<User> user;
        bool refreshed;
    };
    User unverified;
    unverified.verified = 0;
    User verified;
    verified.verified = 1;
    const Case cases[] = { { "signed out", std::nullopt, false }, { "unverified", unverified, false },
        { "verified", verified, true } };
    for (const Case& c : cases)
    {
        // Each case replaces the providers with new ones, so no user carries over from the case
        // before.
        installModels(c.user);
        int sessionReads = 0;
        // The refresh itself reaches the server; here it is enough that it starts (a null session ends it).
        bridge->receiver().setUserSessionSource([&sessionReads]() -> UserSession* {
            ++sessionReads;
            return nullptr;
        });
        const MethodReply reply = callFromHost("applicationDidBecomeActive");
        EXPECT_EQ(reply.kind, MethodReply::Kind::Success) << c.name;
        EXPECT_EQ(sessionReads, c.refreshed ? 1 : 0) << c.name;
    }
}

// No models are installed and no root key is set. The host still gets a success, since its
// arguments were valid, but nothing is called.
TEST_F(HostCallsTest, WithoutTheRootHostCallsChangeNothing)
{
    const MethodReply reply = callFromHost("keyboardChanged", arguments({ { "keyboard", 3 } }));
    EXPECT_EQ(reply.kind, MethodReply::Kind::Success);
    EXPECT_EQ(takeLines(), QStringList());
}
