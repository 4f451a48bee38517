/*
 * Checks the track player by feeding it WAV data whose samples encode their own frame numbers,
 * then decoding rendered blocks back into those numbers. A test builds a player through the
 * fixture, sets section, position or speed, calls play and renders blocks of 512 samples. The
 * expected frame lists are exact, so a skipped, repeated or misplaced frame shows up as a
 * mismatch. Reported positions run three frames ahead of the audio, which is why many expectations
 * add 3. The last tests check the resampling ratio, the low-pass coefficients and playback of a
 * real MP3 stream.
 */
#include "Mp3Encoder.h"
#include "Music/TambrixAudioPlayer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tambrix::test;

namespace {

constexpr double trackRate = TambrixAudioPlayer::trackSampleRate;

// A float WAV in memory whose every sample tells its own frame number, so a rendered block shows
// exactly which frames of the file were read.
std::unique_ptr<juce::AudioFormatReader> frameNumberReader(int frames, int channels = 2, double fileRate = trackRate)
{
    auto block = std::make_unique<juce::MemoryBlock>();
    {
        // The inner scope destroys the writer before the block is read, so the WAV header gets its
        // final length and the stream has finished writing to the block.
        auto stream = std::make_unique<juce::MemoryOutputStream>(*block, false);
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer(wav.createWriterFor(stream.get(), fileRate,
            static_cast<unsigned>(channels), 32, {}, 0));
        // The writer owns the stream from here on; without the release both would delete it.
        stream.release();
        juce::AudioBuffer<float> buffer(channels, frames);
        // Values start at 1e-6, not 0, so frame 0 can be told from silence. The second channel is
        // negated, so a mix-up of left and right changes the sign.
        for (int ch = 0; ch < channels; ++ch)
            for (int i = 0; i < frames; ++i)
                buffer.setSample(ch, i, static_cast<float>(i + 1) / 1.0e6f * (ch == 0 ? 1.0f : -1.0f));
        writer->writeFromAudioSampleBuffer(buffer, 0, frames);
    }
    juce::WavAudioFormat wav;
    // The memory block moves into the input stream, which the reader then owns, so the data
    // outlives this function.
    auto* reader = wav.createReaderFor(new juce::MemoryInputStream(std::move(*block)), true);
    return std::unique_ptr<juce::AudioFormatReader>(reader);
}

// Frame number (from 0) of a rendered sample; -1 for silence.
int frameOf(float sample)
{
    // Undoes the encoding: frame 99 is stored as 0.0001, which rounds to 100 and gives 99. Silence
    // rounds to 0 and gives -1.
    return static_cast<int>(std::lround(sample * 1.0e6)) - 1;
}

class TrackTest : public ::testing::Test
{
protected:
    // Replaces any earlier player with a new one that is not yet playing. The file rate and the
    // output rate are separate, so resampling can be tested.
    void makeTrack(int frames, int channels = 2, double fileRate = trackRate, double outputRate = trackRate)
    {
        track = std::make_unique<TambrixAudioPlayer>(frameNumberReader(frames, channels, fileRate).release(), true, 2, outputRate);
        track->prepareToPlay(blockSize, outputRate);
    }

    std::vector<int> renderFrames(int samples)
    {
        juce::AudioBuffer<float> out(2, samples);
        // A new buffer holds undefined values; cleared, whatever the track leaves unwritten reads
        // as -1.
        out.clear();
        track->getNextAudioBlock(juce::AudioSourceChannelInfo(&out, 0, samples));
        std::vector<int> result;
        for (int i = 0; i < samples; ++i)
            result.push_back(frameOf(out.getSample(0, i)));
        return result;
    }

    void waitForPreload()
    {
        // Waits about five seconds at most and then returns without failing, so a stuck preload
        // shows up in the expectations that follow.
        for (int i = 0; i < 5000 && track->isPreloading(); ++i)
            juce::Thread::sleep(1);
    }

    static std::vector<int> run(int from, int count)
    {
        std::vector<int> frames;
        for (int i = 0; i < count; ++i)
            frames.push_back(from + i);
        return frames;
    }

    static constexpr int blockSize = 512;
    std::unique_ptr<TambrixAudioPlayer> track;
};

} // namespace

TEST_F(TrackTest, PlaysTheFileFrameByFrameAndReportsItsPositionAfterEachBlock)
{
    struct Listener : TambrixAudioPlayer::AudioPlayerListener
    {
        void timestampUpdated(double seconds) override { reports.push_back(seconds); }
        std::vector<double> reports;
    } listener;
    makeTrack(44100);
    track->addListener(&listener);

    EXPECT_EQ(renderFrames(blockSize), std::vector<int>(blockSize, -1)); // stopped: nothing
    EXPECT_TRUE(listener.reports.empty());

    track->play();
    EXPECT_EQ(renderFrames(blockSize), run(0, blockSize));
    EXPECT_EQ(renderFrames(blockSize), run(blockSize, blockSize));
    ASSERT_EQ(listener.reports.size(), 2u);
    // The ring reads three frames ahead of what it has played.
    EXPECT_DOUBLE_EQ(listener.reports[1], (2 * blockSize + 3) / trackRate);
    EXPECT_DOUBLE_EQ(track->getCurrentPosition(), (2 * blockSize + 3) / trackRate);
}

TEST_F(TrackTest, ASectionWrapsFromItsEndToItsStartWithinOneBlock)
{
    makeTrack(15 * 44100);
    track->setSectionPosition(10.0);
    track->setSectionDuration(4.0);
    waitForPreload();
    // The section covers frames 441000 to 617399. Starting at 617300 leaves 100 frames before its
    // end, so the other 412 of the block must come from 441000 onwards.
    track->setNextReadPosition(14 * 44100 - 100);
    track->play();
    const auto frames = renderFrames(blockSize);
    auto expected = run(14 * 44100 - 100, 100);
    const auto wrapped = run(10 * 44100, blockSize - 100);
    expected.insert(expected.end(), wrapped.begin(), wrapped.end());
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(track->getNextReadPosition(), 10 * 44100 + blockSize - 100 + 3);
}

TEST_F(TrackTest, ASeekBeforeTheSectionRunsToTheSectionEndAndThenWrapsToItsStart)
{
    makeTrack(15 * 44100);
    track->setSectionPosition(10.0);
    track->setSectionDuration(4.0);
    track->setPosition(2.0);
    waitForPreload();
    track->play();
    int last = -1;
    bool wrapped = false;
    // 1119 blocks are 572928 frames. The way from frame 88200 to the section end takes 529200, so
    // the loop sees exactly one wrap and stops well within the second pass.
    for (int block = 0; block < (13 * 44100) / blockSize; ++block)
    {
        for (int frame : renderFrames(blockSize))
        {
            // The first frame has no predecessor; after it, a break in the numbering is accepted
            // only at the section end.
            if (last >= 0 && frame != last + 1)
            {
                EXPECT_EQ(last, 14 * 44100 - 1);
                EXPECT_EQ(frame, 10 * 44100);
                wrapped = true;
            }
            last = frame;
        }
    }
    // Without this check a track that never wrapped would pass, since the expectations in the loop
    // would not run.
    EXPECT_TRUE(wrapped);
}

TEST_F(TrackTest, RemovingTheSectionLetsReadingRunOn)
{
    makeTrack(3 * 44100);
    track->setSectionPosition(0.0);
    track->setSectionDuration(0.01); // 441 frames
    track->play();
    const auto looped = renderFrames(blockSize);
    EXPECT_EQ(looped[441], 0);
    track->removeSection();
    EXPECT_DOUBLE_EQ(track->getSectionDuration(), 0.0);
    // The first block ended 71 frames into the second pass, so these 512 frames would cross frame
    // 441 and jump back if the section were still set.
    const auto next = renderFrames(blockSize);
    EXPECT_EQ(next[blockSize - 1], next[0] + blockSize - 1);
}

TEST_F(TrackTest, AtItsEndALoopingTrackStartsOverAndANonLoopingOneGoesSilentWhileItsPositionGrows)
{
    makeTrack(1000);
    track->play();
    renderFrames(blockSize);
    renderFrames(blockSize); // reads to frame 1027, beyond the end
    const auto silent = renderFrames(blockSize);
    EXPECT_EQ(silent.back(), -1);
    EXPECT_GT(track->getCurrentPosition(), 1000 / trackRate);

    // A new player, so the looping half starts at frame 0 again.
    makeTrack(1000);
    track->setLooping(true);
    track->play();
    renderFrames(blockSize);
    renderFrames(blockSize); // the position passes the end in this block
    const auto again = renderFrames(blockSize);
    // Three frames read ahead before the wrap are past the end (silent); then the file from frame 0.
    EXPECT_EQ(again[2], -1);
    EXPECT_EQ(again[3], 0);
    // Three silent samples shift the file, so sample 511 holds frame 508.
    EXPECT_EQ(again[blockSize - 1], blockSize - 4);
    EXPECT_LT(track->getCurrentPosition(), 1000 / trackRate);
}

TEST_F(TrackTest, ASeekBeforeTheStartPlaysSilenceUntilTheFileBegins)
{
    makeTrack(44100);
    track->setPosition(-0.01); // 441 frames before the start
    EXPECT_EQ(track->getNextReadPosition(), -441);
    EXPECT_DOUBLE_EQ(track->getCurrentPosition(), -441 / trackRate);
    track->play();
    auto expected = std::vector<int>(441, -1);
    const auto file = run(0, blockSize - 441);
    expected.insert(expected.end(), file.begin(), file.end());
    EXPECT_EQ(renderFrames(blockSize), expected);
    // 441 silent samples leave 71 for the file, frames 0 to 70, so reading stands at 71 + 3 = 74.
    EXPECT_EQ(track->getNextReadPosition(), blockSize - 441 + 3);
}

TEST_F(TrackTest, PositionsCount44100FramesPerSecondWhateverTheFileRate)
{
    makeTrack(48000, 2, 48000.0);
    EXPECT_EQ(track->getTotalLength(), 48000);
    // The file lasts one second at its own rate, but counted at 44100 frames per second its length
    // is about 1.088 s, and half a second is frame 22050, not 24000.
    EXPECT_DOUBLE_EQ(track->getTotalDuration(), 48000 / trackRate);
    track->setPosition(0.5);
    EXPECT_EQ(track->getNextReadPosition(), 22050);
}

TEST_F(TrackTest, AMonoFileFeedsBothChannels)
{
    track = std::make_unique<TambrixAudioPlayer>(frameNumberReader(44100, 1).release(), true, 2, trackRate);
    track->prepareToPlay(blockSize, trackRate);
    track->play();
    juce::AudioBuffer<float> out(2, blockSize);
    out.clear();
    track->getNextAudioBlock(juce::AudioSourceChannelInfo(&out, 0, blockSize));
    // Reads the right output, which renderFrames does not look at. A stereo file would give a
    // negative number here, so 100 shows that the mono channel was used.
    EXPECT_EQ(frameOf(out.getSample(1, 100)), 100);
}

TEST_F(TrackTest, SpeedAndDeviceRateSetTheEffectiveRatio)
{
    makeTrack(44100, 2, trackRate, 48000.0);
    track->setUserResamplingRatio(1.25);
    track->play();
    // The ratio is file frames per output frame: 1.25 * 44100 / 48000 = 1.1484375. With the device
    // at 44100 Hz just the user's speed remains.
    EXPECT_NEAR(track->getEffectiveRatio(), 1.25 * 44100.0 / 48000.0, 1e-12);
    track->setSampleRate(44100.0);
    track->setUserResamplingRatio(0.75);
    EXPECT_NEAR(track->getEffectiveRatio(), 0.75, 1e-12);

    // At 0.75 each output frame moves three quarters of a file frame on.
    renderFrames(blockSize);
    // 512 output frames use 384 file frames, so the position is near 387; one frame of tolerance
    // covers the fractional step.
    EXPECT_NEAR(track->getCurrentPosition() * trackRate, std::round(blockSize * 0.75) + 3, 1.0);
}

TEST_F(TrackTest, TheLowPassFilterFollowsTheRatio)
{
    const auto c = TambrixAudioPlayer::createLowPass(2.0); // proportion 0.25: n = 1
    // About 0.2929, which makes b1 about 0.5858 and a2 about 0.1716. The b values then sum to 1 +
    // a1 + a2, so a constant signal passes at unchanged level.
    const double c1 = 1.0 / (2.0 + std::sqrt(2.0));
    EXPECT_NEAR(c.b0, c1, 1e-12);
    EXPECT_NEAR(c.b1, 2.0 * c1, 1e-12);
    EXPECT_NEAR(c.b2, c1, 1e-12);
    EXPECT_NEAR(c.a1, 0.0, 1e-12);
    EXPECT_NEAR(c.a2, c1 * (2.0 - std::sqrt(2.0)), 1e-12);
    // Upsampling by 0.5 gives the same filter as downsampling by 2.
    const auto up = TambrixAudioPlayer::createLowPass(0.5);
    EXPECT_NEAR(up.b0, c.b0, 1e-12);

    // Tiny outputs are flushed to zero.
    TambrixAudioPlayer::FilterState state;
    // The first output would be about 2.9e-10, small enough to be flushed.
    float samples[] = { 1.0e-9f, 0.0f };
    TambrixAudioPlayer::applyFilter(c, samples, 2, state);
    EXPECT_EQ(samples[0], 0.0f);
}

TEST_F(TrackTest, AnMp3MadeByTheEncoderDecodesAndPlays)
{
    const auto bytes = Mp3Encoder::steppedTone(2.0);
    juce::MP3AudioFormat mp3;
    auto* reader = mp3.createReaderFor(new juce::MemoryInputStream(bytes.data(), bytes.size(), true), true);
    ASSERT_NE(reader, nullptr);
    track = std::make_unique<TambrixAudioPlayer>(reader, true, 2, trackRate);
    // MP3 stores whole frames of 1152 samples and encoders add padding, so the length cannot match
    // exactly.
    EXPECT_NEAR(track->getTotalDuration(), 2.0, 0.1);
    track->prepareToPlay(blockSize, trackRate);
    track->setPosition(1.5);
    waitForPreload();
    track->play();
    juce::AudioBuffer<float> out(2, blockSize);
    out.clear();
    track->getNextAudioBlock(juce::AudioSourceChannelInfo(&out, 0, blockSize));
    EXPECT_NEAR(out.getMagnitude(0, 0, blockSize), Mp3Encoder::steppedToneLevel(1), 0.02);
}
