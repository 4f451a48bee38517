// Offline renders through the synthesiser's audio callback: which sample sounds for a note, and how loud.
#include "Synth/PadTriggerGate.h"
#include "Synth/RenderedAudioSink.h"
#include "SynthTestFixture.h"

#include <thread>

namespace {

// A positive channel is treated as input and goes through the kit assignments; tests that want to
// bypass them pass -drums.
constexpr int drums = 10;

} // namespace

TEST_F(SynthTest, VelocityPicksTheLayerWhoseRangeHoldsIt)
{
    addSound(38, 1, 32, 0.1f);
    addSound(38, 33, 64, 0.2f);
    addSound(38, 65, 96, 0.3f);
    addSound(38, 97, 127, 0.4f);

    struct Case
    {
        int midiVelocity;
        float level;
    };
    // The cases sit at the ends of the ranges, where neighbours must neither overlap nor leave a
    // gap: 32 still plays 0.1, 33 already 0.2.
    for (const Case c : {Case{1, 0.1f}, Case{32, 0.1f}, Case{33, 0.2f}, Case{64, 0.2f}, Case{96, 0.3f},
                         Case{97, 0.4f}, Case{127, 0.4f}}) {
        // Without this the previous voice would still sound, and levelOfNextBlock() returns the
        // sum of the voices.
        synth.allNotesOff(0, false);
        const float velocity = static_cast<float>(c.midiVelocity) / 127.0f;
        synth.noteOn(drums, 38, velocity);
        // the sample's level times the velocity (the master gain is 1)
        EXPECT_NEAR(levelOfNextBlock(), storedLevel(c.level) * velocity, 1e-6) << "velocity " << c.midiVelocity;
    }
}

TEST_F(SynthTest, AVelocityOutsideEveryRangeStaysSilent)
{
    addSound(38, 1, 127, 0.5f);
    addSound(40, 0, 0, 0.5f);  // an entry without "velocity_max" never sounds
    synth.noteOn(drums, 38, 0.0f);
    synth.noteOn(drums, 40, 0.5f);
    EXPECT_TRUE(notesOfActiveVoices().empty());
}

TEST_F(SynthTest, ChannelGainsApplyToNotesStartedAfterTheChange)
{
    addSound(38, 1, 127, 0.5f);
    addSound(75, 1, 127, 0.5f);

    // guide and metronome gains start at 0: silent
    synth.noteOn(TambrixSynth::guideChannel, 38, 1.0f);
    synth.noteOn(TambrixSynth::metronomeChannel, 75, 1.0f);
    EXPECT_EQ(levelOfNextBlock(), 0.0f);
    synth.allNotesOff(0, false);

    struct Case
    {
        int channel;
        int note;
        float expected;
    };
    synth.setGuideGainMaster(0.25f);
    synth.setMetronomeGainMaster(0.5f);
    synth.setGainMaster(0.75f);
    // The sample level 0.5 times the gain: guide 0.5 * 0.25 = 0.125, metronome 0.5 * 0.5 = 0.25,
    // other channels 0.5 * 0.75 = 0.375. A negative channel uses the gain of its positive number.
    for (const Case c : {Case{TambrixSynth::guideChannel, 38, 0.125f}, Case{TambrixSynth::metronomeChannel, 75, 0.25f},
                         Case{-TambrixSynth::metronomeChannel, 75, 0.25f}, Case{drums, 38, 0.375f},
                         Case{1, 38, 0.375f}, Case{-drums, 38, 0.375f}}) {
        synth.allNotesOff(0, false);
        synth.noteOn(c.channel, c.note, 1.0f);
        EXPECT_NEAR(levelOfNextBlock(), c.expected, 1e-6) << "channel " << c.channel;
    }

    // a sounding voice keeps the gain it started with
    synth.allNotesOff(0, false);
    synth.noteOn(drums, 38, 1.0f);
    // Applied to the running voice, this would give 0.05 instead of 0.375.
    synth.setGainMaster(0.1f);
    EXPECT_NEAR(levelOfNextBlock(), 0.375f, 1e-6);
}

TEST_F(SynthTest, NoVoiceIsStolenWhenAll128Sound)
{
    addSound(38, 1, 127, 0.001f);
    // 129 notes for 128 voices, so one has to go unplayed. The low sample level keeps the sum of
    // them near 0.13.
    for (int i = 0; i < TambrixSynth::voiceCount + 1; ++i)
        synth.noteOn(drums, 38, 1.0f);
    EXPECT_EQ(notesOfActiveVoices().size(), 128u);
    // 0.001 * 32768 is 32.768 and is stored as 33; that rounding counts 128 times here, hence
    // storedLevel() instead of the plain level.
    EXPECT_NEAR(levelOfNextBlock(), 128 * storedLevel(0.001f), 1e-5);
}

TEST_F(SynthTest, ASampleEndsAtItsLastStoredSampleAndFreesTheVoice)
{
    addSound(38, 1, 127, 0.5f, 100);  // stored as 104 samples
    synth.noteOn(drums, 38, 1.0f);
    // Longer than the 104 stored samples, so the end of the sound falls inside the block and the
    // voice is freed during it.
    const auto block = render(128);
    EXPECT_EQ(block.getSample(0, 99), 0.5f);
    EXPECT_EQ(block.getSample(0, 100), 0.0f);  // the 4 zero samples past the clip
    EXPECT_TRUE(notesOfActiveVoices().empty());
}

TEST_F(SynthTest, ClosedOrPedalHiHatChokesOpenAndSemiOpenWithin10594Samples)
{
    for (const int chokingNote : {42, 44}) {
        SCOPED_TRACE(chokingNote);
        synth.clearSounds();
        // Three seconds outlast the 256 + 10594 frames rendered below, so the silence at the end
        // comes from the choke and not from the samples running out.
        addSound(46, 1, 127, 0.5f, 44100 * 3);
        addSound(146, 1, 127, 0.5f, 44100 * 3);
        // Silent and short: it adds nothing to the faded level, and its own voice is finished
        // before the active voices are checked.
        addSound(chokingNote, 1, 127, 0.0f, 64);
        synth.noteOn(drums, 46, 1.0f);
        synth.noteOn(drums, 146, 1.0f);
        render(256);
        synth.noteOn(drums, chokingNote, 1.0f);

        const auto faded = render(10594);
        EXPECT_LT(std::abs(faded.getSample(0, 10593)), 0.005f);
        EXPECT_TRUE(notesOfActiveVoices().empty());
        // the fade starts at once: the level drops from the first sample on
        EXPECT_LT(faded.getSample(0, 1000), faded.getSample(0, 0));
    }
}

TEST_F(SynthTest, SemiOpenHiHatFallsBackToOpenSamplesAndKeepsItsNote)
{
    addSound(46, 1, 127, 0.3f);
    synth.noteOn(-drums, 146, 1.0f);
    EXPECT_EQ(notesOfActiveVoices(), std::vector<int>{146});
    EXPECT_NEAR(levelOfNextBlock(), storedLevel(0.3f), 1e-6);
}

TEST_F(SynthTest, SemiOpenHiHatPrefersItsOwnSamples)
{
    addSound(46, 1, 127, 0.3f);
    addSound(146, 1, 127, 0.2f);
    synth.noteOn(-drums, 146, 1.0f);
    EXPECT_NEAR(levelOfNextBlock(), storedLevel(0.2f), 1e-6);
}

TEST_F(SynthTest, TwoMatchingSamplesArePickedAboutEquallyOften)
{
    // 8 frames end within the 16 that levelOfNextBlock() renders, so a hit is over before the next
    // one starts and its level is read alone.
    addSound(38, 1, 127, 0.25f, 8);
    addSound(38, 1, 127, 0.5f, 8);
    int firstPicked = 0;
    constexpr int hits = 2000;
    for (int i = 0; i < hits; ++i) {
        synth.noteOn(drums, 38, 1.0f);
        // An exact comparison works because 0.25 is 8192 / 32768 and survives the 16-bit storage
        // unrounded.
        if (levelOfNextBlock() == 0.25f)
            ++firstPicked;
    }
    // An even draw gives about 1000 of the 2000 hits; 801 to 1199 is accepted.
    EXPECT_GT(firstPicked, hits * 4 / 10);
    EXPECT_LT(firstPicked, hits * 6 / 10);
}

TEST_F(SynthTest, AOneChannelOutputGetsTheAverageOfBothChannels)
{
    synth.handleSamplerSoundLoaded(makeConstantSound(38, 1, 127, 0.2f, 1000, 0.6f).get());
    synth.noteOn(drums, 38, 1.0f);
    EXPECT_NEAR(render(16, 1).getSample(0, 0), (storedLevel(0.2f) + storedLevel(0.6f)) / 2, 1e-6);

    synth.allNotesOff(0, false);
    synth.noteOn(drums, 38, 1.0f);
    const auto stereo = render(16, 2);
    EXPECT_NEAR(stereo.getSample(1, 0) - stereo.getSample(0, 0), storedLevel(0.6f) - storedLevel(0.2f), 1e-6);
}

TEST_F(SynthTest, NotesAndChannelsOutOfRangeAreIgnored)
{
    addSound(38, 1, 127, 0.5f);
    // Channels run from 1 to 16 with either sign, notes from 0 to 127. 146 is an exception, since
    // the hi-hat tests play it, so a plain upper limit of 127 would break them.
    for (const auto& [channel, note] : {std::pair{0, 38}, std::pair{17, 38}, std::pair{-17, 38}, std::pair{10, -1},
                                       std::pair{10, 128}, std::pair{10, 1000}})
        synth.noteOn(channel, note, 1.0f);
    EXPECT_TRUE(notesOfActiveVoices().empty());
}

TEST_F(SynthTest, CollectedMidiPlaysInTheNextBlock)
{
    addSound(38, 1, 127, 0.5f);
    sendMidi("kit", juce::MidiMessage::noteOn(1, 38, static_cast<juce::uint8>(127)));
    const auto block = render(128);
    float peak = 0.0f;
    for (int i = 0; i < 128; ++i)
        peak = std::max(peak, block.getSample(0, i));
    EXPECT_NEAR(peak, 0.5f, 1e-6);
}

TEST_F(SynthTest, CollectedMidiMatchesARangeAtBothOfItsEnds)
{
    // the velocity is the MIDI velocity / 127 exactly: a range's ends must match for every MIDI velocity,
    // also for those (9, 13, 18, ...) where multiplying by a rounded 1/127 falls just below v / 127
    for (int velocity = 1; velocity <= 127; ++velocity) {
        synth.clearSounds();
        addSound(38, velocity, velocity, 0.5f);
        sendMidi("kit", juce::MidiMessage::noteOn(1, 38, static_cast<juce::uint8>(velocity)));
        render(16);
        EXPECT_EQ(notesOfActiveVoices(), std::vector<int>{38}) << "velocity " << velocity;
        synth.allNotesOff(0, false);
    }
}

TEST_F(SynthTest, TheRecorderGetsEveryRenderedBlock)
{
    struct Sink : RenderedAudioSink
    {
        void write(const float* const* channels, int numSamples) override
        {
            firstSamples.push_back(channels[0][0]);
            lengths.push_back(numSamples);
        }
        std::vector<float> firstSamples;
        std::vector<int> lengths;
    } sink;
    synth.setRecorder(&sink);
    addSound(38, 1, 127, 0.5f);
    synth.noteOn(drums, 38, 1.0f);
    render(64);
    render(32);
    EXPECT_EQ(sink.lengths, (std::vector<int>{64, 32}));
    EXPECT_EQ(sink.firstSamples.front(), 0.5f);
    // The sink is a local, while the synthesiser belongs to the fixture and outlives it, so the
    // sink has to be detached before the test body ends.
    synth.setRecorder(nullptr);
}

TEST_F(SynthTest, ElectronicKitAssignmentsMapNotesUnlessTheChannelIsNegative)
{
    addSound(44, 1, 127, 0.1f);
    addSound(60, 1, 127, 0.2f);
    KitPartAssignmentList assignments;
    // The usable entry comes second, which shows that the search goes on after a part id it can't
    // map.
    assignments.add(new KitPartAssignment("kit", 23, 60));  // out of the table: passed over
    assignments.add(new KitPartAssignment("kit", 2, 60));
    synth.replaceAssignments(assignments);

    // 60 is assigned to part 2, and part 2 stands for note 44.
    synth.noteOn(drums, 60, 1.0f);
    EXPECT_EQ(notesOfActiveVoices(), std::vector<int>{44});
    synth.allNotesOff(0, false);
    synth.noteOn(-drums, 60, 1.0f);
    EXPECT_EQ(notesOfActiveVoices(), std::vector<int>{60});
}

TEST(ElectronicKitAssignmentTable, MapsEveryPartIdOfTheTable)
{
    TambrixSynth synth;
    // Together the lists hold the part ids 0 to 22, one time each.
    const std::vector<std::pair<std::vector<int>, int>> table = {
        {{0, 1, 18, 21, 22}, 46}, {{2, 16}, 44}, {{3, 4, 19}, 42}, {{5, 6}, 51}, {{7}, 53}, {{8, 9, 10}, 49},
        {{11, 17}, 38},           {{12, 20}, 36}, {{13}, 50},       {{14}, 45},  {{15}, 41}};
    for (const auto& [partIds, note] : table)
        for (const int partId : partIds) {
            KitPartAssignmentList assignments;
            assignments.add(new KitPartAssignment("any", partId, 70));
            // 70 is assigned anew in each round, so an entry left over from the previous round
            // could give the wrong note.
            synth.replaceAssignments(assignments);
            EXPECT_EQ(synth.applyAssignmentsMapping(70), note) << "part " << partId;
            EXPECT_EQ(synth.applyAssignmentsMapping(71), 71);
        }
    KitPartAssignmentList negative;
    negative.add(new KitPartAssignment("any", -1, 60));
    synth.replaceAssignments(negative);
    EXPECT_EQ(synth.applyAssignmentsMapping(60), 60);
}

// A block that begins while a played key is on its way waits for it only briefly: one that never comes
// costs the block at most the gate's longest wait, and the block still renders what was played before.
TEST_F(SynthTest, ABlockWaitsForAKeyOnItsWayOnlyBriefly)
{
    PadTriggerGate gate;
    EXPECT_TRUE(gate.waitForKey(2.9)) << "nothing on its way: no wait";
    // From here on a key counts as on its way until close() is called.
    gate.open();
    EXPECT_FALSE(gate.waitForKey(2.9)) << "a key that never lands is given up";
    EXPECT_FALSE(gate.waitForKey(0)) << "a block of no length does not wait";
    std::thread landing([&] { gate.close(); });
    // Joined before waiting, so the key has landed by then and the result doesn't hang on thread
    // timing.
    landing.join();
    EXPECT_TRUE(gate.waitForKey(2.9));

    addSound(38, 1, 127, 0.5f);
    synth.setPadTriggerGate(&gate);
    synth.noteOn(drums, 38, 1.0f);
    // Opened after the note was played and not closed again, so the block runs into the wait and
    // gives up.
    gate.open();
    EXPECT_NEAR(levelOfNextBlock(), storedLevel(0.5f), 1e-6) << "the block renders after giving up";
    // The gate is a local too, so it is detached before it goes out of scope.
    synth.setPadTriggerGate(nullptr);
}
