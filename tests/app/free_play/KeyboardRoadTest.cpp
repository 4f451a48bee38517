/*
 * Sends typed characters from the host's end of an in-process message channel and reads the
 * resulting notes from the fake engine's call log. TambrixInterop sits between them on the
 * application side and works with the fixture's kit model. SetUp must finish the engine handshake
 * and switch finger drumming on before a test types.
 */
#include "FakeEngine.h"
#include "KitFixture.h"
#include "MethodChannel.h"
#include "PortRegistry.h"
#include "services/TambrixInterop.h"

#include <SQLiteCpp/SQLiteCpp.h>

// The finger-drumming keys as the host window sends them, through the engine receiver and the real kit model
// to the engine's playNote.
class KeyboardRoadTest : public KitFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because the settings and the kit model used below belong to it.
        KitFixture::SetUp();
        fake_engine::reset();
        TambrixInterop::Environment environment;
        environment.nativeApi = tambrix::PortRegistry::api();
        environment.messenger = &bridgeMessenger.applicationSide();
        environment.settings = settings.get();
        environment.instrumentList = []() -> QCoro::Task<QString> { co_return QStringLiteral("[]"); };
        bridge = std::make_unique<TambrixInterop>(std::move(environment));
        ASSERT_TRUE(fake_engine::postSetupComplete());
        // The handshake completes through the event loop, so the test waits until the sender
        // reports it.
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([this] { return bridge->sender().initialized(); }));
        kit().toggleFingerDrummingWithValue(true);
    }

    void TearDown() override
    {
        // The bridge holds a plain pointer to the fixture's settings, so it goes before the base
        // tears down.
        bridge.reset();
        fake_engine::reset();
        KitFixture::TearDown();
    }

    // The notes the engine was asked to play for one key of the host.
    std::vector<int> typed(const QString& characters)
    {
        // The log grows over the whole test; counting from here leaves out the calls made for
        // earlier keys.
        const size_t before = fake_engine::calls().size();
        bool answered = false;
        host.invokeMethod("keyboardMac", tambrix::EncodableMap { { "value", characters.toStdString() } },
            [&](tambrix::MethodReply) { answered = true; });
        // The reply marks the key as handled, so the log is read after it; an unmapped key is
        // answered too and gives an empty list.
        EXPECT_TRUE(tambrix::test::runEventLoopUntil([&] { return answered; }));
        std::vector<int> played;
        for (size_t i = before; i < fake_engine::calls().size(); ++i)
            if (fake_engine::calls()[i].name == "playNote")
                played.push_back(fake_engine::calls()[i].arguments.at(0).as<int32_t>());
        return played;
    }

    tambrix::InProcessMessenger bridgeMessenger;
    tambrix::MethodChannel host { bridgeMessenger.hostSide(), TambrixInteropSender::channelName };
    std::unique_ptr<TambrixInterop> bridge;
};

TEST_F(KeyboardRoadTest, EachLayoutsKeysPlayTheirPadsOfTheSelectedKit)
{
    struct Case
    {
        int layoutId;
        QString key;
        std::vector<int> played;
    };
    // In General MIDI 38 is a snare and 42 the closed hi-hat. Layout 3 has z on a pad but not y,
    // and layout ids may be negative.
    const Case cases[] {
        { 0, "g", { 38 } },
        { 3, "z", { 42 } },
        { 3, "y", {} },
        // The lam-alef pair comes twice in this row: it is found first at the snare's place.
        { -17921, QString::fromUtf8("لا"), { 38 } },
        { -17921, QString::fromUtf8("ى"), {} },
    };
    for (const Case& c : cases)
    {
        // The layout has to be set before typing, since it decides which pad a character means.
        kit().keyboardChanged(c.layoutId);
        EXPECT_EQ(typed(c.key), c.played) << c.layoutId << " " << c.key.toStdString();
    }
}

class LeftHandedKeyboardRoadTest : public KeyboardRoadTest
{
protected:
    void prepareDatabase() override
    {
        DatabaseHandler::database().exec("UPDATE drum_kits SET left_handed = 1 WHERE name = 'Standard'");
    }
};

TEST_F(LeftHandedKeyboardRoadTest, TheMirroredRowsKeepTheirKeys)
{
    ASSERT_TRUE(kit().leftHanded());
    EXPECT_EQ(typed("5"), std::vector<int> { 45 }) << "the low tom is under the first key now";
    // Same notes as the left-handed pads on screen, 45 for key 5 and 50 for key 8, here reached
    // through the whole bridge.
    EXPECT_EQ(typed("8"), std::vector<int> { 50 });
}
