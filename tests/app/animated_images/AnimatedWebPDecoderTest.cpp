/*
 * Decodes WebP bytes that the tests encode in memory from images of one colour, and checks the
 * number, size, format and colour of the frames as well as the error for bytes that cannot be
 * decoded. As each image has a single colour, any pixel can stand for its frame. The last test
 * instead goes through AnimatedImageModel with an asset path that does not exist.
 */
#include "AnimatedWebPWriter.h"
#include "TaskOutcome.h"

#include "models/provider/AnimatedImageModel.h"
#include "utils/images/AnimatedImageError.h"
#include "utils/images/AnimatedWebPDecoder.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

// The source format is not premultiplied, so the premultiplied frames the tests expect have to
// come from encoding and decoding.
QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(AnimatedWebPDecoderTest, DecodesEveryFrameAtItsSizeInPremultipliedColour)
{
    // Sides of different length, so swapped width and height would show.
    const QSize size(5, 3);
    const QByteArray bytes = AnimatedWebPWriter::encode(
        { filled(size, QColor(255, 0, 0)), filled(size, QColor(0, 200, 0)), filled(size, QColor(0, 0, 255, 128)) }, 40);

    const FrameSequence frames = AnimatedWebPDecoder::decode(bytes, "test.webp");

    ASSERT_EQ(frames.size(), 3u);
    for (const QImage& frame : frames)
    {
        EXPECT_EQ(frame.size(), size);
        EXPECT_EQ(frame.format(), QImage::Format_ARGB32_Premultiplied);
    }
    EXPECT_EQ(frames[0].pixelColor(2, 1), QColor(255, 0, 0));
    EXPECT_EQ(frames[1].pixelColor(4, 2), QColor(0, 200, 0));
    // The half-transparent frame is stored premultiplied: its raw blue byte is about half of 255.
    const QRgb raw = frames[2].pixel(0, 0);
    // For this format pixel() returns the stored value, while pixelColor() would divide the alpha
    // out again. Stored blue is 255 * 128 / 255 = 128, with 1 allowed for rounding.
    EXPECT_EQ(qAlpha(raw), 128);
    EXPECT_NEAR(qBlue(raw), 128, 1);
    EXPECT_EQ(qRed(raw), 0);
}

TEST(AnimatedWebPDecoderTest, AFactorBelowOneKeepsEveryFrameScaledWithItsOwnColour)
{
    const QByteArray bytes = AnimatedWebPWriter::encode(
        { filled(QSize(8, 6), QColor(255, 0, 0)), filled(QSize(8, 6), QColor(0, 0, 255)) }, 40);

    const FrameSequence frames = AnimatedWebPDecoder::decode(bytes, "test.webp", 0.5);

    ASSERT_EQ(frames.size(), 2u);
    for (const QImage& frame : frames)
    {
        // Half of 8 by 6. The two colours below show that the frames do not share or mix their
        // pixels.
        EXPECT_EQ(frame.size(), QSize(4, 3));
        EXPECT_EQ(frame.format(), QImage::Format_ARGB32_Premultiplied);
    }
    EXPECT_EQ(frames[0].pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(frames[1].pixelColor(1, 1), QColor(0, 0, 255));
}

TEST(AnimatedWebPDecoderTest, AStillImageIsOneFrame)
{
    const QByteArray bytes = AnimatedWebPWriter::encode({ filled(QSize(2, 2), Qt::white) }, 100);
    EXPECT_EQ(AnimatedWebPDecoder::decode(bytes, "still.webp").size(), 1u);
}

TEST(AnimatedWebPDecoderTest, BadBytesFailNamingTheAsset)
{
    const QByteArray whole = AnimatedWebPWriter::encode({ filled(QSize(4, 4), Qt::red), filled(QSize(4, 4), Qt::blue) }, 40);
    // No bytes at all, text that only begins like a WebP container, and a valid animation cut in
    // half.
    for (const QByteArray& bytes : { QByteArray(), QByteArray("RIFF1234WEBPVP8 garbage"), whole.left(whole.size() / 2) })
    {
        try
        {
            // Returning normally reaches the failure below; an exception of another type is not
            // caught here and fails the test as well.
            AnimatedWebPDecoder::decode(bytes, "assets/images/highway/2.0x/broken.webp");
            ADD_FAILURE() << "decoded " << bytes.size() << " bad bytes";
        }
        catch (const AnimatedImageError& error)
        {
            EXPECT_EQ(error.assetPath(), "assets/images/highway/2.0x/broken.webp");
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains("broken.webp"));
        }
    }
}

TEST(AnimatedWebPDecoderTest, LoadCodecFailsForAMissingAssetNamingIt)
{
    FrameSequence frames;
    // The lambda is kept in a variable because its captures live in it, not in the coroutine, and
    // are needed until the load ends.
    auto load = [&frames]() -> QCoro::Task<> { frames = co_await AnimatedImageModel::loadCodec("assets/images/none/missing.webp"); };
    const std::optional<QString> failure = tambrix::test::failureOf(load());
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->contains("assets/images/none/missing.webp")) << failure->toStdString();
}

} // namespace
