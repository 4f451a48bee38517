/*
 * Paints a short scene through a QPainter onto the recording device, then compares the stored
 * calls with the painter state that was active at each draw. The first checks address calls by
 * index, so the order of the draws above them matters.
 */
#include "RecordingPaintDevice.h"

#include <gtest/gtest.h>

#include <QPainter>

using tambrix::test::RecordingPaintDevice;
using Kind = RecordingPaintDevice::Kind;

namespace {

// The shared recording device keeps each call with the state a painter test asserts on.
TEST(RecordingPaintDeviceTest, KeepsEachCallWithItsPenBrushTransformAndBlendMode)
{
    RecordingPaintDevice device(QSize(200, 100));
    QPainter painter(&device);
    // The offset stays active for all later draws. A recorded line or image target keeps its
    // logical coordinates, while devicePath() and the stored transform bring in the offset: the
    // rectangle at (0,0) is expected at (10,20).
    painter.translate(10, 20);
    painter.setPen(QPen(Qt::red, 3));
    painter.setBrush(QColor(0xFF00FF00));
    painter.drawRect(QRectF(0, 0, 5, 6));
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.drawLine(QPointF(1, 2), QPointF(3, 4));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(Qt::blue, 12, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock, so this
    // starts at the top and sweeps half a turn clockwise. The circle's centre is (20,20): its top
    // (20,0) becomes device point (30,20) and its bottom (20,40) becomes (30,60).
    painter.drawArc(QRectF(0, 0, 40, 40), 90 * 16, -180 * 16);
    QImage image(4, 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    painter.setOpacity(0.5);
    painter.drawImage(QRectF(0, 0, 8, 6), image);
    painter.drawText(QPointF(0, 50), "Hello");
    painter.end();

    const auto& calls = device.calls();
    // This check is fatal, so the indexing below cannot run past the end of a shorter list.
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, Kind::path);
    EXPECT_EQ(calls[0].devicePath().boundingRect(), QRectF(10, 20, 5, 6));
    EXPECT_EQ(calls[0].pen.color(), QColor(Qt::red));
    EXPECT_EQ(calls[0].brush.color(), QColor(0xFF00FF00));

    EXPECT_EQ(calls[1].kind, Kind::line);
    EXPECT_EQ(calls[1].line, QLineF(1, 2, 3, 4));
    EXPECT_EQ(calls[1].blendMode, QPainter::CompositionMode_DestinationOut);

    // The arc from twelve o'clock clockwise through three to six o'clock.
    EXPECT_EQ(calls[2].kind, Kind::path);
    EXPECT_EQ(calls[2].pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(calls[2].brush.style(), Qt::NoBrush);
    EXPECT_NEAR(calls[2].deviceStartPoint().x(), 30, 1e-6);
    EXPECT_NEAR(calls[2].deviceStartPoint().y(), 20, 1e-6);
    EXPECT_NEAR(calls[2].deviceEndPoint().x(), 30, 1e-6);
    EXPECT_NEAR(calls[2].deviceEndPoint().y(), 60, 1e-6);
    EXPECT_EQ(calls[2].blendMode, QPainter::CompositionMode_SourceOver);

    const auto images = device.callsOf(Kind::image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].target, QRectF(0, 0, 8, 6));
    EXPECT_EQ(images[0].source, QRectF(0, 0, 4, 3));
    EXPECT_EQ(images[0].transform.map(QPointF(0, 0)), QPointF(10, 20));
    EXPECT_DOUBLE_EQ(images[0].opacity, 0.5);

    // Joined so that the check holds whether the text was recorded in one piece or in several.
    EXPECT_EQ(device.texts().join(QString()), "Hello");
}

} // namespace
