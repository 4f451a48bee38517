/*
 * Checks the mapping between widget points and canvas points: the scale follows the window height,
 * is anchored at the middle of the top edge, and is undone for taps so that they are reported in
 * canvas points.
 */
#include "widgets/hardware/SensorPageCanvas.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(SensorPageCanvas, ScalesByTheWindowHeightAboutTheTopCentre)
{
    struct Case
    {
        int windowHeight;
        double width;
    };
    // Below a height of 800 the width shrinks in proportion, 375 x 600 / 800 = 281.25; from 800 up
    // it stays at 375.
    for (const Case& c : { Case { 900, 375 }, Case { 800, 375 }, Case { 600, 281.25 }, Case { 400, 187.5 } })
    {
        QWidget window;
        window.resize(375, c.windowHeight);
        // Declared after its parent window, so it is destroyed first and the window does not
        // delete it a second time.
        SensorPageCanvas canvas(nullptr, &window);
        canvas.setGeometry(0, 0, 375, c.windowHeight);
        EXPECT_DOUBLE_EQ(SensorPageCanvas::scaledWidth(c.windowHeight), c.width);
        EXPECT_DOUBLE_EQ(canvas.scale(), c.width / 412);
        // The middle of the cut box's top edge stays put; everything else moves towards it.
        EXPECT_EQ(canvas.transform().map(QPointF(187.5, 0)), QPointF(187.5, 0));
        EXPECT_NEAR(canvas.transform().map(QPointF(0, 726)).y(), 726 * c.width / 412, 1e-9);
        EXPECT_NEAR(canvas.toCanvas(canvas.transform().map(QPointF(100, 300))).x(), 100, 1e-9);
    }
}

TEST(SensorPageCanvas, ReportsTapsInItsOwnPoints)
{
    QWidget window;
    window.resize(375, 600);
    SensorPageCanvas canvas(nullptr, &window);
    canvas.setGeometry(0, 0, 375, 600);
    QSignalSpy taps(&canvas, &SensorPageCanvas::tapped);
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(100, 200));
    ASSERT_EQ(taps.size(), 1);
    const QPointF point = taps.at(0).at(0).toPointF();
    // The scale is about 0.683, so the tap at (100, 200) is reported near (59.3, 293.0).
    const double scale = 281.25 / 412;
    EXPECT_NEAR(point.x(), 187.5 + (100 - 187.5) / scale, 1e-6);
    EXPECT_NEAR(point.y(), 200 / scale, 1e-6);
}
