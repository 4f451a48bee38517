/*
 * Checks how an animation value becomes a frame index and how that frame is drawn into a box. The
 * index is tested through a table; painting goes to a device that records calls, so the tests
 * compare images and rectangles, not pixels. framesOf marks each frame with its index, both as
 * text and in its width of 10 plus the index.
 */
#include "RecordingPaintDevice.h"

#include "utils/painters/AnimationImagePainter.h"

#include <gtest/gtest.h>

#include <QPainter>

using tambrix::test::RecordingPaintDevice;

namespace {

FrameSequence framesOf(int count)
{
    FrameSequence frames;
    for (int i = 0; i < count; ++i)
    {
        QImage frame(10 + i, 20, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        frame.setText("index", QString::number(i));
        frames.push_back(frame);
    }
    return frames;
}

TEST(AnimationImagePainterTest, FrameIndexTable)
{
    struct Case
    {
        double value;
        int frameCount;
        int frames;
        std::optional<int> index;
    };
    // With as many frames as steps the value is rounded down. With 20 frames over 35 steps it is
    // scaled first: 17.5 * 20 / 35 = 10, and 34.9 gives 19.94, so 19. With more frames than steps
    // it is not scaled.
    const Case cases[] = {
        { 0, 35, 35, 0 },
        { 17.5, 35, 35, 17 },
        { 34, 35, 35, 34 },
        { 35, 35, 35, std::nullopt },
        // Fewer frames than steps are stretched over the steps and never pass their last frame.
        { 0, 35, 20, 0 },
        { 17.5, 35, 20, 10 },
        { 34, 35, 20, 19 },
        { 34.9, 35, 20, 19 },
        { 35, 35, 20, std::nullopt },
        // More frames than steps: the range ends before the sequence does, never past it.
        { 37, 38, 40, 38 },
        { 38, 38, 40, std::nullopt },
        { 0, 35, 0, std::nullopt },
        { 3, 0, 5, std::nullopt },
        { -1, 35, 35, std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnimationImagePainter::frameIndex(c.value, c.frameCount, c.frames), c.index)
            << c.value << " of " << c.frameCount << " with " << c.frames << " frames";
}

std::vector<RecordingPaintDevice::Call> paintWith(double value, const FrameSequence& frames, int frameCount)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    AnimationImagePainter(value, frames, 40, 30, frameCount).paint(painter, QSizeF(30, 40));
    // Painting is ended before the recorded calls are read and the device goes away.
    painter.end();
    return device.callsOf(RecordingPaintDevice::Kind::image);
}

TEST(AnimationImagePainterTest, DrawsTheWholeFrameScaledIntoTheBox)
{
    const FrameSequence frames = framesOf(35);
    const auto calls = paintWith(17.5, frames, 35);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].image.text("index"), "17");
    EXPECT_EQ(calls[0].target, QRectF(0, 0, 30, 40));
    // Frame 17 is 10 + 17 = 27 wide, so the source is the whole frame, stretched to the box.
    EXPECT_EQ(calls[0].source, QRectF(0, 0, 27, 20));
}

TEST(AnimationImagePainterTest, TheThirtyEightStepRodsStartOnePointUpAndLeft)
{
    const auto calls = paintWith(3, framesOf(38), 38);
    ASSERT_EQ(calls.size(), 1u);
    // Only the origin moves; the size stays 30 by 40. The 35 steps above start at 0, 0.
    EXPECT_EQ(calls[0].target, QRectF(-1, -1, 30, 40));
}

TEST(AnimationImagePainterTest, AnEmptySequenceOrAStepPastTheEndDrawsNothing)
{
    EXPECT_TRUE(paintWith(0, {}, 35).empty());
    // Steps run from 0 to 34, so 35 is the first value without a frame.
    EXPECT_TRUE(paintWith(35, framesOf(35), 35).empty());
}

} // namespace
