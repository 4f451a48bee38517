// The three activity charts: their shared frame's geometry, the fills painted into an image, and the
// headlines of the timing and dynamics cards.
#include "utils/painters/ActivityDynamicConsistencyPainter.h"
#include "utils/painters/ActivityPlaytimePainter.h"
#include "utils/painters/ActivityTimingAccuracyPainter.h"
#include "ActivityTestZone.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// Every painter here draws at this size; the frame tests pass the same 295 as a bare width and
// expect heights derived from 180.
const QSizeF chartSize(295, 180);

// Local midnight on a day of January 2025. The 5th is a Sunday and the 6th a Monday, which the
// track colours and week labels below rely on.
QDateTime day(int d)
{
    return QDateTime(QDate(2025, 1, d), QTime(0, 0), berlin);
}

template <typename Painter>
QImage paintInto(const Painter& painter)
{
    QImage image(chartSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is filled before painting. White is also what the
    // overshoot test expects to find above a track.
    image.fill(Qt::white);
    QPainter canvas(&image);
    painter.paint(canvas, chartSize);
    return image;
}

// Each channel may differ by at most 11, which leaves room for blending at edges: red 200 matches
// 211 but not 212. Alpha is not compared.
bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 && std::abs(a.blue() - b.blue()) < 12;
}

// Monday the 6th to Sunday the 12th, with both amounts, in seconds, on Monday alone. The other six
// days carry zero entries, so bar 0 is the one with a fill.
std::vector<PlaytimeDay> weekOf(qint64 freePlay, qint64 courses)
{
    std::vector<PlaytimeDay> days;
    for (int i = 0; i < 7; ++i)
        days.push_back(PlaytimeDay { day(6 + i), { { PlaytimeType::freePlay, i == 0 ? freePlay : 0 }, { PlaytimeType::courses, i == 0 ? courses : 0 } } });
    return days;
}

} // namespace

TEST(ActivityChartFrameTest, PlaytimeAxisTopsAndLabels)
{
    struct Case
    {
        // Seconds played in the longest interval, while the expected top is in minutes.
        qint64 longest;
        int top;
        std::vector<QString> labels;
    };
    // The top must lie strictly above the longest time, so reaching a step moves to the next: 599
    // s fits under 10 minutes, but 600 s needs 20. From an hour on the tops are whole hours: 9000
    // s is 150 minutes and gives 180. Labels run from the top through the half to zero, and a zero
    // minute part is left out while the space after the hours stays.
    const Case cases[] = {
        { 0, 10, { "0h 10m", "0h 5m", "0h " } },
        { 599, 10, { "0h 10m", "0h 5m", "0h " } },
        { 600, 20, { "0h 20m", "0h 10m", "0h " } },
        { 3599, 60, { "1h ", "0h 30m", "0h " } },
        { 3600, 120, { "2h ", "1h ", "0h " } },
        { 9000, 180, { "3h ", "1h 30m", "0h " } },
        { -5, 10, { "0h 10m", "0h 5m", "0h " } },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ActivityChartFrame::playtimeAxisTopMinutes(c.longest), c.top) << c.longest;
        // The labels are built from the expected top, not from the computed one, so a wrong top
        // does not also fail this check.
        EXPECT_EQ(ActivityChartFrame::playtimeAxisLabels(c.top), c.labels) << c.longest;
    }
}

TEST(ActivityChartFrameTest, SlotsTracksAndPeriodLabels)
{
    const ActivityChartFrame week(ActivityType::week, ActivityChartFrame::playtimeAxisLabels(60), 295, 7);
    // The label height depends on the font, so the expected positions are written in terms of it.
    const qreal L = week.labelHeight();
    EXPECT_DOUBLE_EQ(week.labelY(2), 160 - L);
    // The track runs from L / 2 to 160 - L / 2, so its middle is 80 whatever the font.
    EXPECT_DOUBLE_EQ(week.gridY(1), 80);
    // The width left after the widest label and 16 pixels is shared equally by the seven slots. A
    // track is 8 narrower than its slot, which keeps neighbouring tracks 8 apart.
    const qreal slot = (295 - 16 - week.widestLabel()) / 7;
    EXPECT_DOUBLE_EQ(week.track(3).left(), week.widestLabel() + 16 + 3 * slot);
    EXPECT_DOUBLE_EQ(week.track(3).width(), slot - 8);
    EXPECT_DOUBLE_EQ(week.track(3).top(), L / 2);
    EXPECT_DOUBLE_EQ(week.track(3).bottom(), 160 - L / 2);

    // Sundays get their own track colour in a month only; the week frame paints the same 5 January
    // like any other day.
    const ActivityChartFrame month(ActivityType::month, ActivityChartFrame::playtimeAxisLabels(60), 295, 31);
    EXPECT_EQ(month.trackColourOf(day(5)), ActivityChartFrame::sundayTrackColour) << "5 January 2025 is a Sunday";
    EXPECT_EQ(month.trackColourOf(day(6)), ActivityChartFrame::trackColour);
    EXPECT_EQ(week.trackColourOf(day(5)), ActivityChartFrame::trackColour);
    const QLocale english("en_US");
    // Indexes count from 0 and days from 1, hence d - 1. A month labels the 1st and then each
    // multiple of seven, and the other days return no label.
    std::vector<int> labelled;
    for (int d = 1; d <= 31; ++d)
        if (month.periodLabel(d - 1, day(d), english, berlin))
            labelled.push_back(d);
    EXPECT_EQ(labelled, (std::vector<int> { 1, 7, 14, 21, 28 }));
    EXPECT_EQ(week.periodLabel(0, day(6), english, berlin), QString("Mon"));
    const ActivityChartFrame year(ActivityType::year, ActivityChartFrame::playtimeAxisLabels(60), 295, 12);
    // Labels of neighbouring months sit on two rows 10 apart, odd indexes on the lower one.
    EXPECT_EQ(year.periodLabelY(1), 170);
    EXPECT_EQ(year.periodLabelY(2), 160);
}

TEST(ActivityChartsTest, AStackedBarSplitsAtTheCoursesShare)
{
    // 10 minutes of free play over 20 of courses: the lower two thirds in the courses colour.
    const ActivityPlaytimePainter painter({ weekOf(600, 1200), 1, ActivityType::week, QLocale("en_US"), berlin, std::nullopt });
    const QImage image = paintInto(painter);
    const QRectF fill = painter.barFill(0, chartSize).boundingRect();
    // The probes below sit 3 pixels either side of the split, so a very short fill would put them
    // outside the bar and make their colours meaningless.
    ASSERT_GT(fill.height(), 20);
    const int x = int(fill.center().x());
    // Courses are 1200 of 1800 seconds, so the colours meet two thirds of the way up. Just below
    // that line is courses, just above it free play.
    EXPECT_TRUE(near(image.pixelColor(x, int(fill.bottom() - fill.height() * 2 / 3 + 3)), ActivityPlaytimePainter::coursesColour));
    EXPECT_TRUE(near(image.pixelColor(x, int(fill.bottom() - fill.height() * 2 / 3 - 3)), ActivityPlaytimePainter::freePlayColour));
    EXPECT_TRUE(near(image.pixelColor(x, int(fill.top() - 4)), ActivityChartFrame::trackColour))
        << "the track above the fill: " << image.pixelColor(x, int(fill.top() - 4)).name().toStdString() << " at " << fill.top();

    // Selecting courses shows only their seconds against the same axis.
    const ActivityPlaytimePainter courses({ weekOf(600, 1200), 1, ActivityType::week, QLocale("en_US"), berlin, PlaytimeType::courses });
    // The axis still follows the total of both kinds, so the courses bar keeps its scale and
    // shrinks to two thirds of the full fill instead of growing to match its own maximum.
    EXPECT_EQ(courses.axisTopMinutes(), painter.axisTopMinutes());
    EXPECT_NEAR(courses.barFill(0, chartSize).boundingRect().height(), fill.height() * 2 / 3, 1);
    const QImage selected = paintInto(courses);
    EXPECT_TRUE(near(selected.pixelColor(x, int(fill.bottom() - 3)), ActivityPlaytimePainter::coursesColour));
}

TEST(ActivityChartsTest, AFullBarStaysInsideItsTrackDuringTheOvershoot)
{
    // Index 2 is above the full value, 3 is negative, 4 is NaN and the rest are zero.
    std::vector<TimingAccuracyItem> items;
    for (int i = 0; i < 7; ++i)
        items.push_back({ i == 2 ? 1.2 : (i == 3 ? -0.5 : (i == 4 ? std::nan("") : 0.0)), day(6 + i) });
    // The growth factor of 1.25 stands for the moment the animation swings past its end. Uncapped,
    // bar 2 would reach 1.2 * 1.25 = 1.5 times its track.
    const ActivityTimingAccuracyPainter painter({ items, 1.25, QLocale("en_US"), ActivityType::week, berlin });
    const QRectF track = painter.frame(chartSize).track(2);
    const QRectF fill = painter.barFill(2, chartSize).boundingRect();
    EXPECT_GE(fill.top(), track.top() - 0.01);
    EXPECT_LE(fill.bottom(), track.bottom() + 0.01);
    const QImage image = paintInto(painter);
    EXPECT_TRUE(near(image.pixelColor(int(track.center().x()), int(track.top() + 3)), ActivityTimingAccuracyPainter::barColour));
    EXPECT_TRUE(near(image.pixelColor(int(track.center().x()), int(track.top() - 3)), Qt::white)) << "nothing above the track";
    EXPECT_TRUE(painter.barFill(3, chartSize).isEmpty()) << "a negative value fills nothing";
    EXPECT_TRUE(painter.barFill(4, chartSize).isEmpty()) << "NaN fills nothing";
    EXPECT_TRUE(painter.shouldRepaint(ActivityTimingAccuracyPainter({ items, std::nan(""), QLocale(), ActivityType::week, berlin })));
    // The items hold a NaN, which is unequal even to itself. A plain comparison of the values
    // would report a change each time, yet a painter compared with itself must not ask for a
    // repaint.
    EXPECT_FALSE(painter.shouldRepaint(painter));
}

TEST(ActivityChartsTest, WithHandsSelectedTheFeetHalvesStayEmpty)
{
    // Both halves have the same value, so a feet half left in the track colour can only come from
    // the selection.
    const std::vector<DynamicConsistencyDay> days { { { { 0.8, DynamicConsistencyType::hands }, { 0.8, DynamicConsistencyType::feet } }, day(6) } };
    const ActivityDynamicConsistencyPainter painter({ days, ActivityType::week, 1, QLocale("en_US"), DynamicConsistencyType::hands, berlin });
    const QImage image = paintInto(painter);
    const QRectF hands = painter.column(0, 0, chartSize);
    const QRectF feet = painter.column(0, 1, chartSize);
    EXPECT_DOUBLE_EQ(hands.right(), feet.left()) << "no gap between the halves";
    // Ten pixels above the bottom lies well within a fill of 0.8, so an unselected half that was
    // painted would show here.
    const int y = int(hands.bottom() - 10);
    EXPECT_TRUE(near(image.pixelColor(int(hands.center().x()), y), QColor(0xFF0071D3)));
    EXPECT_TRUE(near(image.pixelColor(int(feet.center().x()), y), ActivityChartFrame::trackColour));
    EXPECT_TRUE(painter.shouldRepaint(ActivityDynamicConsistencyPainter({ days, ActivityType::week, 1, QLocale("en_US"), std::nullopt, berlin })))
        << "a new selection repaints";
}

TEST(ActivityChartsTest, Headlines)
{
    struct TimingCase
    {
        std::vector<double> values;
        double headline;
        bool green;
    };
    // Zeros are left out of the mean: 0.5, 0 and 0.9 give 1.4 / 2 = 0.70. The result is cut to two
    // decimals, not rounded, so 0.599 shows 0.59 and misses the green that starts at 0.60. It
    // stops at 1.0. An empty list gives 0 in green, while a list of zeros gives 0 without it.
    const TimingCase timing[] = {
        { { 0.5, 0, 0.9 }, 0.70, true },
        { { 0.5, 0.6 }, 0.55, false },
        { { 0.599 }, 0.59, false },
        { { 0.6 }, 0.60, true },
        { { 1.2 }, 1.0, true },
        { { 0, 0 }, 0, false },
        { {}, 0, true },
    };
    for (const TimingCase& c : timing)
    {
        std::vector<TimingAccuracyItem> items;
        for (double v : c.values)
            items.push_back({ v, day(6) });
        EXPECT_NEAR(ActivityTimingAccuracyPainter::headline(items), c.headline, 1e-9) << c.values.size();
        EXPECT_EQ(ActivityTimingAccuracyPainter::headlineColour(items) == QColor(0xFF2F8400), c.green) << c.headline;
    }
    struct DynamicsCase
    {
        double hands;
        double feet;
        double headline;
        bool green;
    };
    // Each value is capped at 1 before averaging: 1.4 and 0.6 count as (1 + 0.6) / 2 = 0.80, where
    // the raw mean would be 1.0. A side at zero is left out, so 0.8 alone stays 0.80.
    const DynamicsCase dynamics[] = {
        { 0.8, 0, 0.80, true },
        { 0.5, 0.6, 0.55, false },
        { 1.4, 0.6, 0.80, true },
        { 0, 0, 0, false },
    };
    for (const DynamicsCase& c : dynamics)
    {
        const std::vector<DynamicConsistencyDay> days { { { { c.hands, DynamicConsistencyType::hands }, { c.feet, DynamicConsistencyType::feet } }, day(6) } };
        EXPECT_NEAR(ActivityDynamicConsistencyPainter::headline(days), c.headline, 1e-9) << c.hands;
        EXPECT_EQ(ActivityDynamicConsistencyPainter::headlineColour(days) == QColor(0xFF2F8400), c.green) << c.hands;
    }
    // This differs from the timing headline, whose empty list is expected in green above.
    EXPECT_EQ(ActivityDynamicConsistencyPainter::headlineColour({}), QColor(0xFFD50000)) << "red when empty";
}
