/*
 * Drives AnimatedImageModel with decoders made here in place of real assets, so the tests can see
 * what is asked for, in which order, and when pixels are released. SlowFakeDecoder suspends on
 * each asset, which lets loads overlap, and tags frames with the asset's name for assetsOf to read
 * back. CountedFrames counts decodes and released pixel buffers for the tests of holds. The last
 * test also installs the model in the shared providers and plays a widget's animation on a clock
 * it moves by hand.
 */
#include "TaskOutcome.h"

#include "models/provider/AnimatedImageModel.h"
#include "models/provider/Providers.h"
#include "utils/Scheduler.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "widgets/courses/DrumKeysWidget.h"

#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// A decoder that takes a few milliseconds per asset, records what it was asked for and marks each sequence
// with its asset; it fails once for the asset named in `failOnce`.
struct SlowFakeDecoder
{
    // In call order. An asset is added before the wait and the possible throw, so failed requests
    // are listed too.
    QStringList requested;
    // Cleared just before the throw, so asking for the same asset again succeeds.
    QString failOnce;

    // The returned function points back to this object, which therefore has to outlive the model;
    // the tests declare the fake first, so it is destroyed last.
    AnimatedImageModel::Decoder decoder()
    {
        // The asset is taken by value because the coroutine still needs it after suspending. The
        // captured pointer lives in the lambda object, not in the coroutine, so that object must
        // stay alive until the decode ends.
        return [this](QString asset, int frameLimit) -> QCoro::Task<FrameSequence> {
            requested << asset;
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(3ms);
            // Suspending here gives a second load the chance to start while the first is still
            // under way; without it each decode would finish within its call.
            co_await timer;
            if (asset == failOnce)
            {
                failOnce.clear();
                throw std::runtime_error(asset.toStdString() + ": undecodable");
            }
            QImage frame(1, 1, QImage::Format_ARGB32_Premultiplied);
            frame.setText("asset", asset);
            co_return frameLimit == 1 ? FrameSequence { frame } : FrameSequence { frame, frame };
        };
    }
};

// An empty sequence gives an empty string instead of being skipped, so a gap shows at its own
// position in a comparison.
QStringList assetsOf(const std::vector<FrameSequence>& list)
{
    QStringList assets;
    for (const FrameSequence& sequence : list)
        assets << (sequence.empty() ? QString() : sequence.front().text("asset"));
    return assets;
}

// The asset functions count from 1, so a count of 4 asks for 1 to 4.
QStringList expectedRods(QString (*assetOf)(int), int count)
{
    QStringList assets;
    for (int n = 1; n <= count; ++n)
        assets << assetOf(n);
    return assets;
}

TEST(AnimatedImageModelTest, StartsEmpty)
{
    AnimatedImageModel model;
    EXPECT_TRUE(model.highwayTensionRods().empty());
    EXPECT_TRUE(model.courseTensionRods().empty());
    EXPECT_TRUE(model.drumKeys().empty());
    // field.sequence is a pointer to a member, so one loop reaches each sequence of the table. The
    // parentheses are needed because the call to empty() would otherwise bind before the .*
    // operator.
    for (const HitImageInfo::Field& field : HitImageInfo::fields())
        EXPECT_TRUE((model.hitImages().*field.sequence).empty()) << field.fileName;
}

TEST(AnimatedImageModelTest, OverlappingLoadsAppendEachSequenceOnceInOrder)
{
    SlowFakeDecoder fake;
    AnimatedImageModel model(fake.decoder());

    // Both loads are started before either is waited for, and the later one is waited for first,
    // so it must also finish properly when the earlier call got there before it.
    auto first = model.loadAnimatedModels();
    auto second = model.loadAnimatedModels();
    EXPECT_FALSE(tambrix::test::failureOf(std::move(second)));
    EXPECT_FALSE(tambrix::test::failureOf(std::move(first)));

    EXPECT_EQ(assetsOf(model.highwayTensionRods()), expectedRods(&AnimatedImageModel::highwayTensionRodAsset, 4));
    EXPECT_EQ(assetsOf(model.courseTensionRods()), expectedRods(&AnimatedImageModel::courseTensionRodAsset, 8));
    EXPECT_EQ(assetsOf(model.drumKeys()),
        QStringList({ "assets/images/courses/2.0x/drum-key-bronze.webp", "assets/images/courses/2.0x/drum-key-silver.webp",
            "assets/images/courses/2.0x/drum-key-gold.webp" }));
    // 4 highway rods, 8 course rods and 3 drum keys make 15; two independent loads would ask for
    // more.
    EXPECT_EQ(fake.requested.size(), 15) << "no asset is decoded twice";

    // Everything is loaded: a further call decodes nothing.
    EXPECT_FALSE(tambrix::test::failureOf(model.loadAnimatedModels()));
    EXPECT_EQ(fake.requested.size(), 15);
}

TEST(AnimatedImageModelTest, AFailureKeepsWhatWasLoadedAndTheNextCallResumesThere)
{
    SlowFakeDecoder fake;
    // Highway rods come first, so this is the seventh asset: the six before it stay and the drum
    // keys are not reached.
    fake.failOnce = AnimatedImageModel::courseTensionRodAsset(3);
    AnimatedImageModel model(fake.decoder());

    const std::optional<QString> failure = tambrix::test::failureOf(model.loadAnimatedModels());
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->contains("tension-rod-3.webp"));
    EXPECT_EQ(model.highwayTensionRods().size(), 4u);
    EXPECT_EQ(assetsOf(model.courseTensionRods()), expectedRods(&AnimatedImageModel::courseTensionRodAsset, 2));
    EXPECT_TRUE(model.drumKeys().empty());

    // Emptied so that front() is the first asset the second call asks for, which shows where it
    // resumes.
    fake.requested.clear();
    EXPECT_FALSE(tambrix::test::failureOf(model.loadAnimatedModels()));
    ASSERT_FALSE(fake.requested.isEmpty());
    EXPECT_EQ(fake.requested.front(), AnimatedImageModel::courseTensionRodAsset(3));
    EXPECT_EQ(assetsOf(model.courseTensionRods()), expectedRods(&AnimatedImageModel::courseTensionRodAsset, 8));
    EXPECT_EQ(model.drumKeys().size(), 3u);
}

TEST(AnimatedImageModelTest, HighwayAnimationsLoadInTableOrderAndClear)
{
    SlowFakeDecoder fake;
    AnimatedImageModel model(fake.decoder());

    EXPECT_FALSE(tambrix::test::failureOf(model.loadNoteHighwayAnimations()));
    QStringList expected;
    for (const HitImageInfo::Field& field : HitImageInfo::fields())
    {
        expected << HitImageInfo::assetOf(field);
        const FrameSequence& sequence = model.hitImages().*field.sequence;
        ASSERT_FALSE(sequence.empty());
        EXPECT_EQ(sequence.front().text("asset"), HitImageInfo::assetOf(field));
    }
    // Requests are compared with the whole table, so a changed order, a repeat or an omission all
    // fail.
    EXPECT_EQ(fake.requested, expected);
    // Compares addresses: the lookup must return the model's own sequence, not a copy of it. A
    // path outside the table gives null.
    EXPECT_EQ(model.hitImages().sequenceOf("assets/images/highway/2.0x/hit-snare.webp"), &model.hitImages().snare);
    EXPECT_EQ(model.hitImages().sequenceOf("assets/images/highway/2.0x/hit-none.webp"), nullptr);

    model.clearNoteHighway();
    EXPECT_TRUE(model.hitImages().snare.empty());
    EXPECT_TRUE(model.hitImages().crash.empty());
}

TEST(AnimatedImageModelTest, AHighwayFailureKeepsTheSequencesBeforeIt)
{
    SlowFakeDecoder fake;
    // Tom, second tom and hi-hat load before the ride and the crash after it, so the checks below
    // cover both sides of the failure.
    fake.failOnce = "assets/images/highway/2.0x/hit-ride.webp";
    AnimatedImageModel model(fake.decoder());

    ASSERT_TRUE(tambrix::test::failureOf(model.loadNoteHighwayAnimations()).has_value());
    EXPECT_FALSE(model.hitImages().tom.empty());
    EXPECT_FALSE(model.hitImages().tom2.empty());
    EXPECT_FALSE(model.hitImages().hiHat.empty());
    EXPECT_TRUE(model.hitImages().ride.empty());
    EXPECT_TRUE(model.hitImages().crash.empty());
}

// Frames of one colour each (red = the frame's number), whose pixels are counted when their last copy goes.
struct CountedFrames
{
    // Taken from the widget, so a full sequence has a frame for each step the widget can show.
    static constexpr int frameCount = DrumKeysWidget::frameCount;
    int decodes = 0;
    int released = 0;

    // Steps of 8 keep the red values apart for frames 0 to 31 (31 * 8 = 248); frame 32 would wrap
    // round to 0 and look like the first.
    static QRgb colourOf(int frame) { return qRgb(frame * 8, 40, 40); }

    AnimatedImageModel::Decoder decoder()
    {
        // A positive limit gives that many frames, and zero or less the whole sequence. It never
        // suspends, unlike the slow fake.
        return [this](QString, int frameLimit) -> QCoro::Task<FrameSequence> {
            ++decodes;
            FrameSequence frames;
            for (int i = 0; i < (frameLimit > 0 ? frameLimit : frameCount); ++i)
            {
                // 4 by 4 pixels of 4 bytes each: 64 bytes, with 16 to a row.
                auto* pixels = new uchar[4 * 4 * 4];
                // QImage uses this buffer without owning it and runs the function when the last
                // image sharing it goes. The function only counts; the memory itself is freed in
                // the destructor.
                QImage frame(pixels, 4, 4, 16, QImage::Format_ARGB32_Premultiplied,
                    [](void* counted) {
                        auto* self = static_cast<CountedFrames*>(counted);
                        ++self->released;
                    },
                    this);
                // The buffer is writable and not yet shared, so this fills it in place. Changing a
                // shared frame would move it to a new buffer whose release is not counted.
                frame.fill(colourOf(i));
                frames.push_back(frame);
                leaked.push_back(pixels);
            }
            co_return frames;
        };
    }

    // Frees the buffers whether or not their release was counted, so no image may still use them
    // at this point.
    ~CountedFrames()
    {
        for (uchar* pixels : leaked)
            delete[] pixels;
    }

    std::vector<uchar*> leaked;
};

void waitUntil(const std::function<bool()>& done)
{
    tambrix::test::runEventLoopUntil(done);
}

TEST(AnimatedImageModelTest, AHeldAnimationIsDecodedOnceAndItsFramesGoWithTheLastHold)
{
    CountedFrames counted;
    AnimatedImageModel model(counted.decoder());
    ASSERT_FALSE(tambrix::test::failureOf(model.loadAnimatedModels()));
    // The load at start has decodes of its own; later counts are taken relative to this.
    const int atStart = counted.decodes;
    ASSERT_EQ(model.framesOf(AnimatedImageModel::Reward::drumKey, 1)->size(), 1u) << "only the first frame at start";
    // Drum keys have positions 0 to 2. Position 3 gives null frames and a hold that holds nothing.
    EXPECT_EQ(model.framesOf(AnimatedImageModel::Reward::drumKey, 3), nullptr);
    EXPECT_FALSE(model.holdFrames(AnimatedImageModel::Reward::drumKey, 3).holds());

    AnimatedImageModel::FramesHold first = model.holdFrames(AnimatedImageModel::Reward::drumKey, 1);
    AnimatedImageModel::FramesHold second = model.holdFrames(AnimatedImageModel::Reward::drumKey, 1);
    waitUntil([&] { return model.framesOf(AnimatedImageModel::Reward::drumKey, 1)->size() == CountedFrames::frameCount; });
    EXPECT_EQ(counted.decodes, atStart + 1) << "two holders share one decode";
    EXPECT_EQ(model.framesOf(AnimatedImageModel::Reward::courseTensionRod, 1)->size(), 1u) << "nothing else decoded";

    // The second hold is still there, so the whole sequence has to stay.
    first.release();
    EXPECT_EQ(model.framesOf(AnimatedImageModel::Reward::drumKey, 1)->size(), CountedFrames::frameCount);
    // Read once the full sequence is in place, so the difference covers only what the last release
    // frees.
    const int releasedBefore = counted.released;
    second.release();
    const FrameSequence& kept = *model.framesOf(AnimatedImageModel::Reward::drumKey, 1);
    ASSERT_EQ(kept.size(), 2u) << "the first and the last frame stay";
    // Two frames alone could be the first two; the colour proves that the second one is the end of
    // the sequence.
    EXPECT_EQ(kept.back().pixel(0, 0), CountedFrames::colourOf(CountedFrames::frameCount - 1));
    EXPECT_EQ(counted.released - releasedBefore, CountedFrames::frameCount - 2) << "every other frame is freed";

    // A hold given up before its decode ends keeps nothing of it but its last frame.
    const int releasedBeforeRod = counted.released;
    // The returned hold is a temporary, destroyed at the end of this statement.
    model.holdFrames(AnimatedImageModel::Reward::courseTensionRod, 0);
    waitUntil([&] { return model.framesOf(AnimatedImageModel::Reward::courseTensionRod, 0)->size() == 2; });
    // One frame from the start plus frameCount decoded ones, less the two that stay, leaves
    // frameCount - 1 released.
    EXPECT_EQ(counted.released - releasedBeforeRod, CountedFrames::frameCount - 1)
        << "the decoded sequence and the start's first frame go; its first and last frames stay";
}

// A new key's view holds its whole sequence from its start until it has played; it shows each frame as the
// animation reaches it and its last frame after, with the other frames freed.
TEST(AnimatedImageModelTest, ANewDrumKeyPlaysItsFramesAndLetsThemGoWhenItHasPlayed)
{
    // Animation time moves only through advance(), so the frame on screen does not depend on how
    // long decoding takes.
    ManualScheduler scheduler;
    Scheduler::setShared(&scheduler);
    CountedFrames counted;
    Navigator root;
    NavigatorKeys::applicationKey() = &root;
    auto providers = std::make_unique<Providers>();
    providers->provide(std::make_unique<AnimatedImageModel>(counted.decoder()));
    Providers::install(std::move(providers));
    AnimatedImageModel::installFrameHooks();
    AnimatedImageModel& model = Providers::shared().read<AnimatedImageModel>();
    ASSERT_FALSE(tambrix::test::failureOf(model.loadAnimatedModels()));

    {
        // This block destroys the window and its widget before the providers, navigator and
        // scheduler they rely on are taken away.
        QWidget window;
        auto* keys = new DrumKeysWidget({ .earned = 0, .newKeys = 1, .alignment = DrumKeysWidget::Alignment::start }, &window);
        keys->resize(288, 152);
        window.show();
        const QPoint middle = keys->keyBoxes()[0].center().toPoint();
        // Each frame has a single colour, so one pixel inside the key tells which frame is drawn.
        const auto shown = [&] { return keys->grab().toImage().pixel(middle); };
        // Waiting runs the event loop but not the manual clock, so the sequence arrives while the
        // animation is still at its first frame.
        waitUntil([&] { return model.framesOf(AnimatedImageModel::Reward::drumKey, 0)->size() == CountedFrames::frameCount; });
        EXPECT_EQ(shown(), CountedFrames::colourOf(0)) << "the first frame before its start";

        // The start delay plus half the playing time lands in the middle of the animation. The
        // value is cut to a whole frame: 14.5 would show frame 14.
        scheduler.advance(std::chrono::milliseconds(DrumKeysWidget::startDelayMs + DrumKeysWidget::playMs / 2));
        const int frame = int(keys->keyValue(0));
        // Makes sure the animation has really moved on, so the colour check cannot pass on a frame
        // near the start.
        EXPECT_GT(frame, 5);
        EXPECT_EQ(shown(), CountedFrames::colourOf(frame)) << "the frame its animation has reached";

        const int releasedBefore = counted.released;
        // Half has been played already, so a further full playing time ends well past the last
        // frame.
        scheduler.advance(std::chrono::milliseconds(DrumKeysWidget::playMs));
        EXPECT_FALSE(keys->keyRunning(0));
        EXPECT_EQ(shown(), CountedFrames::colourOf(DrumKeysWidget::lastFrame)) << "its last frame stays on screen";
        EXPECT_EQ(counted.released - releasedBefore, CountedFrames::frameCount - 2) << "the others are freed";
    }
    // The navigator and scheduler are locals of this test; leaving the shared pointers set would
    // make later tests use destroyed objects.
    Providers::install(nullptr);
    NavigatorKeys::applicationKey() = nullptr;
    Scheduler::setShared(nullptr);
}

} // namespace
