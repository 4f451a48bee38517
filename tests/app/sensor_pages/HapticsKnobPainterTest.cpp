/*
 * Paints the haptics knob at four times its size and judges it by the colour of chosen pixels.
 * onScale turns a place on the ring into a pixel, and litTicks samples the middle of each drawn
 * tick to count the blue ones. The tests compare that count with the value, look inside a partly
 * lit tick, and probe along the pointer.
 */
#include "utils/painters/HapticsKnobPainter.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int knobZoom = 4;
constexpr QSizeF knob(105, 105);

QImage paintKnob(double value)
{
    QImage image(int(knob.width()) * knobZoom, int(knob.height()) * knobZoom, QImage::Format_ARGB32);
    image.fill(QColor(0xEF, 0xEF, 0xEF));
    QPainter painter(&image);
    painter.scale(knobZoom, knobZoom);
    HapticsKnobPainter(value).paint(painter, knob);
    return image;
}

// A point at a place of the scale (in 24ths of a turn) in the middle of the ticks' depth.
QPoint onScale(double place)
{
    // Place 6 is a quarter turn: the radius is 52.5 - 15 = 37.5, and as y grows downwards the
    // pixel is (210, 360), straight below the centre.
    const double angle = place / 24.0 * 2 * std::numbers::pi;
    const double radius = knob.width() / 2 - 15;
    return QPoint(int((knob.width() / 2 + std::cos(angle) * radius) * knobZoom), int((knob.height() / 2 + std::sin(angle) * radius) * knobZoom));
}

// The two colour tests cannot both hold, as blue needs red below 60 and grey needs it above 120.
bool isBlue(QRgb pixel) { return qBlue(pixel) > 150 && qRed(pixel) < 60; }
bool isGrey(QRgb pixel) { return std::abs(qRed(pixel) - qBlue(pixel)) < 20 && qRed(pixel) > 120; }

int litTicks(const QImage& image)
{
    int lit = 0;
    for (int k = 0; k < 24; ++k)
    {
        if (!HapticsKnobPainter::isDrawnTick(k))
            continue;
        const QRgb pixel = image.pixel(onScale(k + 0.5));
        EXPECT_TRUE(isBlue(pixel) || isGrey(pixel)) << "tick " << k << " is neither lit nor unlit";
        lit += isBlue(pixel) ? 1 : 0;
    }
    return lit;
}

} // namespace

TEST(HapticsKnobPainter, EachLevelLightsItsShareOfTheEighteenTicks)
{
    struct Case
    {
        double value;
        int lit;
    };
    // The value is a share of a full turn of 24 ticks: 0.25 * 24 = 6 lit, and 0.75 lights all 18.
    for (const Case& c : { Case { 0, 0 }, Case { 0.25, 6 }, Case { 0.5, 12 }, Case { 0.75, 18 } })
        EXPECT_EQ(litTicks(paintKnob(c.value)), c.lit) << "at " << c.value;
}

TEST(HapticsKnobPainter, ATickTheSectorCrossesIsLitInPart)
{
    // A quarter of a tick past the low position: the sector's edge cuts tick 15 before its middle.
    const QImage image = paintKnob(0.25 + 0.25 / 24);
    EXPECT_TRUE(isBlue(image.pixel(onScale(15.12))));
    EXPECT_TRUE(isGrey(image.pixel(onScale(15.5))));
    EXPECT_TRUE(isGrey(image.pixel(onScale(15.8))));
    // The edge lies at 15.25, short of the sampled middle at 15.5, so tick 15 is not counted.
    EXPECT_EQ(litTicks(image), 6);
}

TEST(HapticsKnobPainter, ThePointerShowsBetweenTheCapAndItsTip)
{
    for (double value : { 0.0, 0.25, 0.5, 0.75 })
    {
        const QImage image = paintKnob(value);
        const QPointF tip = HapticsKnobPainter::pointerTip(value, knob);
        const QPointF centre(knob.width() / 2, knob.height() / 2);
        // The tip is taken to be 30 from the centre, which makes this a vector of length one; 27
        // is then just inside the tip and 31.5 just past it.
        const QPointF towardsTip = (tip - centre) / 30.0;
        const QPointF justInside = centre + towardsTip * 27;
        EXPECT_TRUE(isBlue(image.pixel((justInside * knobZoom).toPoint()))) << "pointer at " << value;
        const QPointF beyond = centre + towardsTip * 31.5;
        EXPECT_FALSE(isBlue(image.pixel((beyond * knobZoom).toPoint()))) << "past the tip at " << value;
        const QPointF underCap = centre + towardsTip * 18;
        EXPECT_EQ(image.pixel((underCap * knobZoom).toPoint()) | 0xFF000000, 0xFFF8F8F8) << "cap at " << value;
    }
}
