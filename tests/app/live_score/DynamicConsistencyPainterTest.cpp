/*
 * Checks the two consistency rings, hands outside and feet inside, without comparing pixels. The
 * painter draws into a recording device, and the tests read pen, brush and path geometry from the
 * recorded calls. The sweep calculation and the repaint decision are checked directly, as is the
 * percent text in several languages.
 */
#include "RecordingPaintDevice.h"

#include "utils/LocaleFormats.h"
#include "utils/painters/DynamicConsistencyPainter.h"

#include <gtest/gtest.h>

#include <QPainter>

using tambrix::test::RecordingPaintDevice;

namespace {

SummaryDynamicConsistencyItem item(double value, DynamicConsistencyType type = DynamicConsistencyType::hands)
{
    return { type, value, true };
}

// Keeps only the path calls, in drawing order, so index 0 is the hands ring and index 1 the feet
// ring when both are drawn. A ring with nothing to show leaves no call, which makes the size of
// the result meaningful.
std::vector<RecordingPaintDevice::Call> rings(double hands, double feet, double progress, QSize size = QSize(200, 240))
{
    RecordingPaintDevice device(size);
    QPainter painter(&device);
    DynamicConsistencyPainter(item(hands), item(feet, DynamicConsistencyType::feet), progress).paint(painter, QSizeF(size));
    // The painter is ended before the calls are read, so that drawing on the device is finished by
    // then.
    painter.end();
    return device.callsOf(RecordingPaintDevice::Kind::path);
}

TEST(DynamicConsistencyPainterTest, HalfTheHandsEndAtSixOClockAndFullFeetCloseTheInnerRing)
{
    const auto calls = rings(0.5, 1, 1);
    ASSERT_EQ(calls.size(), 2u);
    const auto& outer = calls[0];
    EXPECT_EQ(outer.pen.color(), DynamicConsistencyPainter::handsColor);
    EXPECT_EQ(outer.pen.widthF(), 12);
    EXPECT_EQ(outer.pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(outer.brush.style(), Qt::NoBrush);
    // The smaller side is the ring's square: from twelve o'clock clockwise through three to six.
    EXPECT_NEAR(outer.deviceStartPoint().x(), 100, 1e-6);
    EXPECT_NEAR(outer.deviceStartPoint().y(), 0, 1e-6);
    EXPECT_NEAR(outer.deviceEndPoint().x(), 100, 1e-6);
    EXPECT_NEAR(outer.deviceEndPoint().y(), 200, 1e-6);
    // Both halves of the circle share the same start and end points, so those cannot tell the
    // direction. Only the bounding box can: the clockwise half reaches x = 200 and stays right of
    // the centre at 100.
    EXPECT_GT(outer.devicePath().boundingRect().right(), 199) << "clockwise: through three o'clock";
    EXPECT_LT(outer.devicePath().boundingRect().left(), 101);

    const auto& inner = calls[1];
    EXPECT_EQ(inner.pen.color(), DynamicConsistencyPainter::feetColor);
    // The inner ring is inset by 24 on each side, so its width is 200 - 2 * 24 = 152. A full value
    // ends where it started.
    EXPECT_NEAR(inner.deviceStartPoint().y(), 24, 1e-6);
    EXPECT_NEAR(inner.deviceEndPoint().x(), inner.deviceStartPoint().x(), 1e-6);
    EXPECT_NEAR(inner.deviceEndPoint().y(), inner.deviceStartPoint().y(), 1e-6);
    EXPECT_NEAR(inner.devicePath().boundingRect().width(), 152, 1e-6);
}

TEST(DynamicConsistencyPainterTest, TheEntryAnimationGrowsTheSweepAndNothingIsDrawnAtZero)
{
    // Qt measures arcs in sixteenths of a degree, and a negative span runs clockwise. Half a ring
    // is 0.5 * 360 * 16 = 2880, and a full value at a quarter of the animation is 1440.
    EXPECT_EQ(DynamicConsistencyPainter::sweepSixteenths(0.5, 1), -2880);
    EXPECT_EQ(DynamicConsistencyPainter::sweepSixteenths(1, 0.25), -1440);
    EXPECT_TRUE(rings(0, 0, 1).empty());
    EXPECT_TRUE(rings(0.8, 0.8, 0).empty());
    // Each ring is left out by its own value: the feet at 0 vanish while the hands at 0.8 remain.
    EXPECT_EQ(rings(0.8, 0, 1).size(), 1u);
}

TEST(DynamicConsistencyPainterTest, RepaintsWhenAnyInputChanges)
{
    const DynamicConsistencyPainter shown(item(0.5), item(1, DynamicConsistencyType::feet), 1);
    EXPECT_FALSE(shown.shouldRepaint(DynamicConsistencyPainter(item(0.5), item(1, DynamicConsistencyType::feet), 1)));
    EXPECT_TRUE(shown.shouldRepaint(DynamicConsistencyPainter(item(0.5), item(1, DynamicConsistencyType::feet), 0.9)));
    // New hands or feet at the same progress (a screen that changes hands) must not keep the old rings.
    EXPECT_TRUE(shown.shouldRepaint(DynamicConsistencyPainter(item(0.7), item(1, DynamicConsistencyType::feet), 1)));
    EXPECT_TRUE(shown.shouldRepaint(DynamicConsistencyPainter(item(0.5), item(0.2, DynamicConsistencyType::feet), 1)));
}

TEST(LocaleFormatsTest, PercentInEveryLanguage)
{
    struct Case
    {
        const char* locale;
        QString text;
    };
    // German and Spanish put a no-break space before the sign, so a plain space in the result
    // would fail although it looks the same in the output.
    const Case cases[] = {
        { "en", QStringLiteral("80%") },
        { "de", QStringLiteral("80\u00A0%") },
        { "es", QStringLiteral("80\u00A0%") },
        { "ja", QStringLiteral("80%") },
        { "pt", QStringLiteral("80%") },
        { "xx", QStringLiteral("80%") }, // an unknown language formats as English
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocaleFormats::percent(0.8, QLocale(QString::fromLatin1(c.locale))), c.text) << c.locale;
    EXPECT_EQ(LocaleFormats::percent(0.855, QLocale(QStringLiteral("en"))), QStringLiteral("86%")) << "whole percent";
}

} // namespace
