// MIDI input: what reaches the listener on the message thread, and how the hi-hat pedal and the
// electronic-kit assignments change the notes.
#include "Audio/SilentAudioIODevice.h"
#include "SynthTestFixture.h"

namespace {

// Channel 10 is the MIDI drum channel. The cast picks the noteOn() overload that takes 0 to 127;
// the float overload expects 0 to 1.
juce::MidiMessage note(int number, int velocity = 100, int channel = 10)
{
    return juce::MidiMessage::noteOn(channel, number, static_cast<juce::uint8>(velocity));
}

juce::MidiMessage pedal(int value)
{
    return juce::MidiMessage::controllerEvent(10, 4, value);
}

} // namespace

class SynthPedalTest : public SynthTest
{
protected:
    SynthPedalTest()
    {
        // The order matters: the sensor is first, so a name the directory doesn't know resolves to
        // it. The last field is what hasFirmwareVersion() answers, and it decides which of the two
        // pedal scales tested below applies.
        devices.devices = {{"sensor", "aa:bb:cc", true}, {"kit", "", false}};
    }

    // the note a hit of `hitNote` from `device` is posted as after the pedal moved to `pedalValue`
    int postedAfterPedal(const juce::String& device, int pedalValue, int hitNote)
    {
        // Counted before sending, because the listener's list keeps growing over the cases of a
        // test; the note posted for this hit is the one that makes it before + 1 long.
        const std::size_t before = listener.notes.size();
        sendMidi(device, pedal(pedalValue));
        sendMidi(device, note(hitNote));
        EXPECT_TRUE(waitForPostedNotes(before + 1));
        return listener.notes.back().note;
    }
};

TEST_F(SynthPedalTest, StartValueLeavesClosedAndOpenHiHatAsTheyAre)
{
    // -128 is also what the sensor's pedal value 0 is stored as, and it lies in the range where a
    // closed hit stays closed.
    EXPECT_EQ(synth.getHiHatPedalValue(), -128);
    sendMidi("sensor", note(42));
    sendMidi("sensor", note(46));
    ASSERT_TRUE(waitForPostedNotes(2));
    EXPECT_EQ(listener.notes[0].note, 42);
    EXPECT_EQ(listener.notes[1].note, 46);
}

TEST_F(SynthPedalTest, FirstGenerationSensorPedalOpensTheClosedHiHat)
{
    struct Case
    {
        int pedalValue;
        int closedBecomes;
    };
    // The values sit on both sides of the two thresholds: up to 9 a closed hit stays 42, from 10
    // to 29 it becomes the semi-open 146, from 30 on the open 46.
    for (const Case c : {Case{9, 42}, Case{10, 146}, Case{29, 146}, Case{30, 46}, Case{127, 46}}) {
        EXPECT_EQ(postedAfterPedal("sensor", c.pedalValue, 42), c.closedBecomes) << c.pedalValue;
        EXPECT_EQ(synth.getHiHatPedalValue(), c.pedalValue - 128);
        EXPECT_EQ(postedAfterPedal("sensor", c.pedalValue, 46), 46) << c.pedalValue;
    }
}

TEST_F(SynthPedalTest, ElectronicKitPedalClosesTheHiHat)
{
    struct Case
    {
        int pedalValue;
        int becomes;
    };
    // The scale runs the other way from the sensor's: 81 and above is closed, 51 to 80 semi-open,
    // 50 and below open. An open hit is mapped as well, so 46 with the pedal at 127 becomes 42.
    for (const Case c : {Case{127, 42}, Case{81, 42}, Case{80, 146}, Case{51, 146}, Case{50, 46}, Case{0, 46}})
        for (const int hit : {42, 46})
            EXPECT_EQ(postedAfterPedal("kit", c.pedalValue, hit), c.becomes) << c.pedalValue << " " << hit;
}

TEST_F(SynthPedalTest, PedalValueAppliesToTheSoundAsWell)
{
    addSound(42, 1, 127, 0.1f);
    addSound(46, 1, 127, 0.2f);
    addSound(146, 1, 127, 0.3f);
    sendMidi("kit", pedal(60));
    ASSERT_TRUE(waitForControllers(1));
    synth.noteOn(-10, 42, 1.0f);  // the application's notes go through the pedal mapping too
    EXPECT_EQ(notesOfActiveVoices(), std::vector<int>{146});
    EXPECT_NEAR(levelOfNextBlock(), storedLevel(0.3f), 1e-6);
}

TEST_F(SynthPedalTest, UnknownDeviceNamesUseTheFirstDevice)
{
    sendMidi("somebody else", pedal(0));  // first device is the sensor: stored as 0 - 128
    ASSERT_TRUE(waitForControllers(1));
    EXPECT_EQ(synth.getHiHatPedalValue(), -128);
    sendMidi("somebody else", note(38));
    ASSERT_TRUE(waitForPostedNotes(1));
    EXPECT_EQ(listener.notes[0].address, "aa:bb:cc");
}

TEST_F(SynthTest, PostedNotesCarryTheReceivedVelocityAndChannel)
{
    devices.devices = {{"kit", "11:22", false}};
    sendMidi("kit", note(38, 90, 3));
    ASSERT_TRUE(waitForPostedNotes(1));
    EXPECT_EQ(listener.notes[0].address, "11:22");
    EXPECT_EQ(listener.notes[0].channel, 3);
    // The listener gets the velocity on the MIDI scale, 90 rather than 90 / 127.
    EXPECT_EQ(listener.notes[0].velocity, 90.0f);
}

TEST_F(SynthTest, VelocityZeroAndNoteZeroAreNotPosted)
{
    addSound(0, 1, 127, 0.5f);
    // A note-on with velocity 0 means note-off in MIDI, so it must not show up as a hit.
    sendMidi("kit", note(38, 0));
    sendMidi("kit", note(0, 100));
    sendMidi("kit", note(36, 100));
    // the events are posted in the order the messages came: had the first two been posted, they would be first
    ASSERT_TRUE(waitForPostedNotes(1));
    ASSERT_EQ(listener.notes.size(), 1u);
    EXPECT_EQ(listener.notes[0].note, 36);
    // note 0 still sounds through the collected MIDI
    render(64);
    EXPECT_EQ(notesOfActiveVoices(), std::vector<int>{0});
}

TEST_F(SynthTest, WhileAPadIsBeingAssignedEveryInputNoteBecomesThatPad)
{
    addSound(50, 1, 127, 0.1f);
    addSound(38, 1, 127, 0.2f);
    synth.setAssignmentStartedNote(50);
    // The device list is empty here, so hasFirmwareVersion() answers false and 60 counts on the
    // kit scale, where it would turn 42 into 146.
    sendMidi("kit", pedal(60));
    sendMidi("kit", note(42));
    sendMidi("kit", note(38));
    ASSERT_TRUE(waitForPostedNotes(2));
    EXPECT_EQ(listener.notes[0].note, 50);  // no pedal mapping to 146 while assigning
    EXPECT_EQ(listener.notes[1].note, 50);

    synth.noteOn(10, 42, 1.0f);
    EXPECT_EQ(notesOfActiveVoices(), std::vector<int>{50});
    synth.allNotesOff(0, false);
    synth.noteOn(-10, 38, 1.0f);  // the application's own notes are not remapped
    EXPECT_EQ(notesOfActiveVoices(), std::vector<int>{38});

    synth.setAssignmentStartedNote(0);
    sendMidi("kit", note(38));
    ASSERT_TRUE(waitForPostedNotes(3));
    EXPECT_EQ(listener.notes[2].note, 38);
}

TEST_F(SynthTest, SysexAndLegacyErrorControllerGoToTheirDevice)
{
    const juce::uint8 payload[] = {0x66, 0x01, 0x02};
    sendMidi("sensor", juce::MidiMessage::createSysExMessage(payload, 3));
    sendMidi("sensor", juce::MidiMessage::controllerEvent(1, 21, 3));
    // No wait is needed: both messages are routed inside the handleIncomingMidiMessage() call,
    // unlike the listener's events, which arrive through the main loop.
    ASSERT_EQ(devices.sysex.size(), 1u);
    // createSysExMessage() puts 0xF0 and 0xF7 around the payload; the directory is handed the
    // bytes without them.
    EXPECT_EQ(devices.sysex[0].second, (std::vector<juce::uint8>{0x66, 0x01, 0x02}));
    ASSERT_EQ(devices.legacyErrors.size(), 1u);
    EXPECT_EQ(devices.legacyErrors[0].second, 3);
    // controller 21 still reaches the listener like every controller
    ASSERT_TRUE(waitForControllers(1));
    EXPECT_EQ(listener.controllers[0], std::make_pair(21, 3));
}

TEST_F(SynthTest, QueuedHoverEventsReachTheListener)
{
    AsyncMidiEvent event;
    event.kind = AsyncMidiEvent::hoverChange;
    event.hoverValue = 7;
    event.hoverStateValue = 1;
    synth.pushAsyncMidiEvent(event);
    ASSERT_TRUE(tambrix::test::runMainLoopUntil([&] { return !listener.hovers.empty(); }));
    EXPECT_EQ(listener.hovers[0], std::make_pair(7, 1));
}

TEST_F(SynthTest, AnInputNoteStampedOffTheCollectorsClockSoundsInTheNextBlock)
{
    const double now = clockSeconds.load();
    struct Case
    {
        const char* what;
        double stamp;
    };
    // The fixture's clock starts at 1000 seconds, so 12.5 is far in its past. None of these stamps
    // falls inside the next block, yet the hit must be neither lost nor held back.
    for (const Case& c : {Case{"unstamped", 0.0}, Case{"a device's own clock", 12.5}, Case{"an hour ahead", now + 3600.0},
                          Case{"a day ago", now - 86400.0}, Case{"not a number", std::nan("")}}) {
        SCOPED_TRACE(c.what);
        addSound(38, 1, 127, 0.5f, 4410);
        ASSERT_EQ(levelOfNextBlock(), 0.0f);
        // Called directly because sendMidi() would overwrite the stamp with the test clock.
        synth.handleIncomingMidiMessage("kit", nullptr, note(38).withTimeStamp(c.stamp));
        // The test doesn't fix where in the block the hit starts, so it takes the peak of all 512
        // frames rather than the first sample.
        EXPECT_GT(render(512).getMagnitude(0, 0, 512), 0.0f);
        synth.allNotesOff(0, false);
        synth.clearSounds();
    }
}

TEST_F(SynthTest, AHitKeepsItsNoteWhenTheNextBlockComesLate)
{
    // a device that stalls, the silent output on a busy machine, the first block after a device restarts
    struct Case
    {
        const char* what;
        double lateSeconds;
        bool restart;
    };
    for (const Case& c : {Case{"a stall of 100 blocks", 100 * 16 / TambrixSynth::renderSampleRate, false},
                          Case{"half a second", 0.5, false}, Case{"the device restarted", 0.3, true}}) {
        SCOPED_TRACE(c.what);
        addSound(38, 1, 127, 0.5f);
        render(16);
        sendMidi("kit", note(38));
        // The hit is already stamped, so this makes it older by lateSeconds when the next block is
        // rendered.
        advanceClock(c.lateSeconds);
        if (c.restart) {
            SilentAudioIODevice device;
            device.open({}, 3, TambrixSynth::renderSampleRate, 16);
            synth.audioDeviceAboutToStart(&device);
        }
        render(16);
        EXPECT_EQ(notesOfActiveVoices(), std::vector<int>{38});
        synth.allNotesOff(0, false);
        synth.clearSounds();
    }
}
