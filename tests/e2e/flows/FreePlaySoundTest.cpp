#include "E2eSession.h"
#include "TestOutputFolder.h"
#include "FlowSteps.h"
#include "RecordedSound.h"
#include "KitSampleReference.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The best match among the note's alternative samples.
double similarityTo(const RecordedSound& sound, std::size_t onset, int note)
{
    double best = 0;
    for (const std::vector<float>& reference : standardKitSoundsOf(note))
        best = std::max(best, similarityAt(sound.samples, onset, reference));
    return best;
}

constexpr int kick = 36;
constexpr int snare = 38;

// The recording holds silence, then the kick's sample, then the snare's, and nothing else that starts a hit.
void expectKickThenSnare(const QString& path, const QString& keepAs)
{
    ASSERT_FALSE(path.isEmpty()) << "no finished recording";
    // Kept beside the screenshots, to listen to when a run goes wrong.
    QFile::remove(tambrix::test::testOutputPath(keepAs + ".wav"));
    QFile::copy(path, tambrix::test::testOutputPath(keepAs + ".wav"));
    const RecordedSound sound = RecordedSound::read(path);
    ASSERT_EQ(sound.sampleRate, 44100.0);
    const std::vector<std::size_t> onsets = sound.onsets();
    std::string heardAt;
    for (std::size_t onset : onsets)
    {
        heardAt += ' ';
        heardAt += std::to_string(sound.seconds(onset)) + " s (kick " + std::to_string(similarityTo(sound, onset, kick))
            + ", snare " + std::to_string(similarityTo(sound, onset, snare)) + ")";
    }
    ASSERT_EQ(onsets.size(), 2u) << "hits heard: " << onsets.size() << " in " << sound.seconds(sound.samples.size()) << " s:"
                                 << heardAt;
    EXPECT_GT(sound.seconds(onsets[0]), 0.05) << "the recording starts before the first hit";
    EXPECT_LT(sound.peak(0, onsets[0] > 512 ? onsets[0] - 512 : 0), 0.001f) << "silence before the first hit";
    const double kickAsKick = similarityTo(sound, onsets[0], kick);
    const double kickAsSnare = similarityTo(sound, onsets[0], snare);
    const double snareAsSnare = similarityTo(sound, onsets[1], snare);
    const double snareAsKick = similarityTo(sound, onsets[1], kick);
    // The kick's recording matches one of its renders almost exactly (above 0.9); the snare's only to about
    // 0.65 to 0.8, while either drum against the other stays near 0.2.
    EXPECT_GT(kickAsKick, 0.5) << "first hit against the kick " << kickAsKick << ", the snare " << kickAsSnare;
    EXPECT_GT(kickAsKick, 2.5 * kickAsSnare) << kickAsKick << " " << kickAsSnare;
    EXPECT_GT(snareAsSnare, 0.5) << "second hit against the snare " << snareAsSnare << ", the kick " << snareAsKick;
    EXPECT_GT(snareAsSnare, 2.5 * snareAsKick) << snareAsSnare << " " << snareAsKick;
}

// On the Standard kit at the window's first size: a part of the bass drum no other drum covers.
constexpr QPoint kickInKit { 224, 204 };

// Switches the home tab's chooser to the finger-drumming pads and waits for the pane to show them.
void showDrumPads(E2eSession& session)
{
    const QRect control = session.waitFor("name=drumKitGridScreen > class=TambrixSegmentedControl");
    ASSERT_TRUE(control.isValid()) << describeWindow(session);
    ASSERT_TRUE(session.clickAt({ control.left() + control.width() * 3 / 4, control.center().y() }));
    ASSERT_TRUE(session.waitFor("name=freePlayScreen > name=fingerDrumPads").isValid()) << describeWindow(session);
}

TEST(FreePlaySound, AClickOnTheKitsKickThenTheDrumPadsAndTheGKeyAreRecordedAsKickThenSnare)
{
    E2eSession session({ .onboardingDone = true });
    ASSERT_EQ(session.startError(), "");
    const QRect kit = session.waitFor("name=freePlayScreen > name=drumKit");
    ASSERT_TRUE(kit.isValid()) << describeWindow(session);
    session.screenshot("free-play-kit");

    session.startRecording();
    ASSERT_TRUE(session.waitForMoreRecordedSound(0.3));
    ASSERT_TRUE(session.clickAt(kit.topLeft() + kickInKit));
    ASSERT_TRUE(session.waitForRecordedHits(1)) << "the click was not heard";
    ASSERT_TRUE(session.waitForMoreRecordedSound(1.0));
    showDrumPads(session);
    session.screenshot("free-play-pads");
    ASSERT_TRUE(session.pressKey("g"));
    ASSERT_TRUE(session.waitForMoreRecordedSound(3.0));
    expectKickThenSnare(session.stopRecording(), "free-play-kit-then-key");
}

TEST(FreePlaySound, AClickOnAPadAndAFingerDrummingKeyEachSoundTheirSample)
{
    E2eSession session({ .onboardingDone = true });
    ASSERT_EQ(session.startError(), "");
    showDrumPads(session);
    // The bottom row reads c v b n: crash, kick, kick, ride; "g" is the snare of the row above.
    const QRect kickPad = session.waitFor("name=drumPadRow3 > name=drumPad > index=1");
    ASSERT_TRUE(kickPad.isValid()) << describeWindow(session);

    session.startRecording();
    ASSERT_TRUE(session.waitForMoreRecordedSound(0.3));
    ASSERT_TRUE(session.clickAt(kickPad.center()));
    ASSERT_TRUE(session.waitForRecordedHits(1)) << "the click was not heard";
    ASSERT_TRUE(session.waitForMoreRecordedSound(1.0));
    ASSERT_TRUE(session.pressKey("g"));
    ASSERT_TRUE(session.waitForMoreRecordedSound(3.0));
    expectKickThenSnare(session.stopRecording(), "free-play-pad-then-key");
}

} // namespace
