/*
 * Paints the battery glyph into an off-screen image at ten times its size and compares single
 * pixels with exact colours. paintBattery makes the image and at reads it back in glyph
 * coordinates; both add the same top margin, so a point above the box has a negative y. The
 * expected colours hold only on the mid-grey backdrop that paintBattery fills in first.
 */
#include "utils/painters/BatteryPainter.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int batteryZoom = 10;
constexpr int top = 6; // room above the box for the bolt and its halo

// The glyph painted ten times larger on grey, with room above and below for the bolt.
QImage paintBattery(double level, bool charging)
{
    QImage image(36 * batteryZoom, (12 + 2 * top) * batteryZoom, QImage::Format_ARGB32);
    image.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&image);
    painter.scale(batteryZoom, batteryZoom);
    painter.translate(0, top);
    BatteryPainter(level, charging).paint(painter, BatteryPainter::boxSize);
    return image;
}

// Coordinates are cut to whole pixels: (4.25, 6) reads pixel (42, 120). Alpha is forced to opaque
// so that the colour alone decides.
QRgb at(const QImage& image, double x, double y) { return image.pixel(int(x * batteryZoom), int((y + top) * batteryZoom)) | 0xFF000000; }

constexpr double segmentCentres[] = { 4.25, 9.75, 15.25, 20.75 };
constexpr QRgb background = 0xFF808080;

} // namespace

TEST(BatteryPainter, SegmentsAndColoursFollowTheLevel)
{
    struct Case
    {
        int percent;
        int segments;
        QRgb colour;
    };
    // The pairs sit on either side of a step: 75 fills three segments and 76 four, 25 one and 26
    // two, 1 none and 2 one. The zero colour at 1 percent is never compared, since no segment is
    // expected there.
    const Case cases[] = {
        { 75, 3, 0xFF49BE00 },
        { 76, 4, 0xFF2E8400 },
        { 25, 1, 0xFFC90027 },
        { 26, 2, 0xFF49BE00 },
        { 1, 0, 0 },
        { 2, 1, 0xFFC90027 },
        { 100, 4, 0xFF2E8400 },
    };
    for (const Case& c : cases)
    {
        const QImage image = paintBattery(c.percent / 100.0, false);
        for (int segment = 0; segment < 4; ++segment)
        {
            const QRgb expected = segment < c.segments ? c.colour : background;
            EXPECT_EQ(at(image, segmentCentres[segment], 6), expected) << c.percent << "% segment " << segment;
        }
        EXPECT_EQ(at(image, 12.5, 0), 0xFFACACAC) << "outline at " << c.percent;
        EXPECT_EQ(at(image, 27, 6), 0xFFACACAC) << "terminal at " << c.percent;
    }
}

TEST(BatteryPainter, LevelsOutsideTheRangeDrawAsTheThresholdsSay)
{
    const QImage below = paintBattery(-0.5, false);
    const QImage above = paintBattery(3.0, false);
    const QImage unknown = paintBattery(std::nan(""), false);
    for (double x : segmentCentres)
    {
        EXPECT_EQ(at(below, x, 6), background);
        EXPECT_EQ(at(above, x, 6), 0xFF2E8400);
        EXPECT_EQ(at(unknown, x, 6), background); // a level that is not a number passes no threshold
    }
    // The colour falls through to the full-level one, although no segment is painted with it.
    EXPECT_EQ(BatteryPainter::fillColor(std::nan("")).rgba(), 0xFF2E8400);
}

TEST(BatteryPainter, ChargingAtZeroShowsTheBoltOverItsHalo)
{
    const QImage image = paintBattery(0, true);
    EXPECT_EQ(at(image, 13, 6), 0xFFFF7600) << "bolt";
    EXPECT_EQ(at(image, 15.1, -3.8), 0xFFF8F8F8) << "halo above the bolt";
    EXPECT_EQ(at(image, 4.25, 6), background) << "no segment at 0";
    const QImage notCharging = paintBattery(0, false);
    EXPECT_EQ(at(notCharging, 13, 6), background);
    EXPECT_EQ(at(notCharging, 15.1, -3.8), background);
}

TEST(BatteryPainter, RepaintsOnlyWhenTheGlyphChanges)
{
    EXPECT_FALSE(BatteryPainter(0.5, false).shouldRepaint(BatteryPainter(0.5, false)));
    EXPECT_TRUE(BatteryPainter(0.5, true).shouldRepaint(BatteryPainter(0.5, false)));
    EXPECT_TRUE(BatteryPainter(0.51, false).shouldRepaint(BatteryPainter(0.5, false)));
    // NaN is unequal to itself, so two unknown levels count as a change and repaint.
    EXPECT_TRUE(BatteryPainter(std::nan(""), false).shouldRepaint(BatteryPainter(std::nan(""), false)));
}
