#include "TaskOutcome.h"

#include "models/provider/AnimatedImageModel.h"

#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QTimer>

#include <chrono>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// A decoder that takes a few milliseconds per asset, records what it was asked for and marks each sequence
// with its asset; it fails once for the asset named in `failOnce`.
struct SlowFakeDecoder
{
    QStringList requested;
    QString failOnce;

    AnimatedImageModel::Decoder decoder()
    {
        return [this](QString asset) -> QCoro::Task<FrameSequence> {
            requested << asset;
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(3ms);
            co_await timer;
            if (asset == failOnce)
            {
                failOnce.clear();
                throw std::runtime_error(asset.toStdString() + ": undecodable");
            }
            QImage frame(1, 1, QImage::Format_ARGB32_Premultiplied);
            frame.setText("asset", asset);
            co_return FrameSequence { frame, frame };
        };
    }
};

QStringList assetsOf(const std::vector<FrameSequence>& list)
{
    QStringList assets;
    for (const FrameSequence& sequence : list)
        assets << (sequence.empty() ? QString() : sequence.front().text("asset"));
    return assets;
}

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
    for (const HitImageInfo::Field& field : HitImageInfo::fields())
        EXPECT_TRUE((model.hitImages().*field.sequence).empty()) << field.fileName;
}

TEST(AnimatedImageModelTest, OverlappingLoadsAppendEachSequenceOnceInOrder)
{
    SlowFakeDecoder fake;
    AnimatedImageModel model(fake.decoder());

    auto first = model.loadAnimatedModels();
    auto second = model.loadAnimatedModels();
    EXPECT_FALSE(tambrix::test::failureOf(std::move(second)));
    EXPECT_FALSE(tambrix::test::failureOf(std::move(first)));

    EXPECT_EQ(assetsOf(model.highwayTensionRods()), expectedRods(&AnimatedImageModel::highwayTensionRodAsset, 4));
    EXPECT_EQ(assetsOf(model.courseTensionRods()), expectedRods(&AnimatedImageModel::courseTensionRodAsset, 8));
    EXPECT_EQ(assetsOf(model.drumKeys()),
        QStringList({ "assets/images/courses/2.0x/drum-key-bronze.webp", "assets/images/courses/2.0x/drum-key-silver.webp",
            "assets/images/courses/2.0x/drum-key-gold.webp" }));
    EXPECT_EQ(fake.requested.size(), 15) << "no asset is decoded twice";

    // Everything is loaded: a further call decodes nothing.
    EXPECT_FALSE(tambrix::test::failureOf(model.loadAnimatedModels()));
    EXPECT_EQ(fake.requested.size(), 15);
}

TEST(AnimatedImageModelTest, AFailureKeepsWhatWasLoadedAndTheNextCallResumesThere)
{
    SlowFakeDecoder fake;
    fake.failOnce = AnimatedImageModel::courseTensionRodAsset(3);
    AnimatedImageModel model(fake.decoder());

    const std::optional<QString> failure = tambrix::test::failureOf(model.loadAnimatedModels());
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->contains("tension-rod-3.webp"));
    EXPECT_EQ(model.highwayTensionRods().size(), 4u);
    EXPECT_EQ(assetsOf(model.courseTensionRods()), expectedRods(&AnimatedImageModel::courseTensionRodAsset, 2));
    EXPECT_TRUE(model.drumKeys().empty());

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
    EXPECT_EQ(fake.requested, expected);
    EXPECT_EQ(model.hitImages().sequenceOf("assets/images/highway/2.0x/hit-snare.webp"), &model.hitImages().snare);
    EXPECT_EQ(model.hitImages().sequenceOf("assets/images/highway/2.0x/hit-none.webp"), nullptr);

    model.clearNoteHighway();
    EXPECT_TRUE(model.hitImages().snare.empty());
    EXPECT_TRUE(model.hitImages().crash.empty());
}

TEST(AnimatedImageModelTest, AHighwayFailureKeepsTheSequencesBeforeIt)
{
    SlowFakeDecoder fake;
    fake.failOnce = "assets/images/highway/2.0x/hit-ride.webp";
    AnimatedImageModel model(fake.decoder());

    ASSERT_TRUE(tambrix::test::failureOf(model.loadNoteHighwayAnimations()).has_value());
    EXPECT_FALSE(model.hitImages().tom.empty());
    EXPECT_FALSE(model.hitImages().tom2.empty());
    EXPECT_FALSE(model.hitImages().hiHat.empty());
    EXPECT_TRUE(model.hitImages().ride.empty());
    EXPECT_TRUE(model.hitImages().crash.empty());
}

} // namespace
