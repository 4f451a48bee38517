/*
 * Sends synthetic mouse events to two slider widgets and checks the values their onChanged
 * callbacks receive. Pointer positions are worked out from trackRect() instead of fixed pixels, so
 * the tests hold whatever margin a widget leaves around its track.
 */
#include "widgets/elements/TambrixSlider.h"
#include "widgets/elements/TambrixStepSlider.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

void drag(QWidget& widget, QPointF at, QEvent::Type type)
{
    // The fifth argument is the set of buttons still held after the event, which is why a release
    // passes none while a press or move passes the left one.
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

TEST(SlidersTest, TheClosestStopWinsAndTiesGoToTheEarlierStop)
{
    const struct
    {
        // An x outside 0 to 1 is expected to land on the nearest end, so -0.3 gives 0 and 1.4
        // gives 1. The tie at 0.5 lies midway between 1/3 and 2/3 and gives 1/3.
        double x;
        double stop;
    } cases[] = { { 0, 0 }, { 0.1, 0 }, { 1.0 / 6, 0 }, { 0.2, 1.0 / 3 }, { 0.5, 1.0 / 3 }, { 0.51, 2.0 / 3 },
        { 5.0 / 6, 2.0 / 3 }, { 0.9, 1 }, { 1, 1 }, { -0.3, 0 }, { 1.4, 1 } };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TambrixStepSlider::getClosestStepValue(c.x), c.stop) << c.x;
}

TEST(SlidersTest, TheStepSliderReportsOnlyItsStopsWhereverTheDragGoes)
{
    std::vector<double> reported;
    TambrixStepSlider slider({ .value = 0, .labels = { "70%", "80%", "90%", "100%" },
        .onChanged = [&](double v) { reported.push_back(v); } });
    slider.resize(300, slider.sizeHint().height());
    const QRectF track = slider.trackRect();
    for (const double at : { 0.05, 0.27, 0.49, 0.61, 0.77, 0.97 })
        drag(slider, QPointF(track.left() + at * track.width(), 20), QEvent::MouseMove);
    drag(slider, QPointF(track.left() + 0.27 * track.width(), 20), QEvent::MouseButtonPress);
    // One entry per event: 0.27 and 0.49 both land on 1/3, and the repeated stop is still
    // reported.
    const std::vector<double> stops { 0, 1.0 / 3, 1.0 / 3, 2.0 / 3, 2.0 / 3, 1, 1.0 / 3 };
    ASSERT_EQ(reported.size(), stops.size());
    for (size_t i = 0; i < stops.size(); ++i)
        EXPECT_DOUBLE_EQ(reported[i], stops[i]);
    EXPECT_DOUBLE_EQ(slider.value(), 1.0 / 3);
    slider.setValue(1);
    EXPECT_DOUBLE_EQ(slider.value(), 1) << "a new input value is shown";
}

TEST(SlidersTest, AnUprightSliderRunsFromBottomToTopAndReportsEveryMovement)
{
    std::vector<double> reported;
    TambrixSlider slider({ .value = 0.5, .onChanged = [&](double v) { reported.push_back(v); }, .upright = true });
    slider.resize(48, 200);
    const QRectF track = slider.trackRect(); // along the slider, from the bottom
    // Widget y grows downwards while the track is measured from the bottom, so a track position is
    // subtracted from the height of 200.
    drag(slider, QPointF(24, 200 - track.left()), QEvent::MouseButtonPress);
    drag(slider, QPointF(24, 200 - (track.left() + 0.3 * track.width())), QEvent::MouseMove);
    drag(slider, QPointF(24, 0), QEvent::MouseMove);
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_NEAR(reported[0], 0, 1e-9);
    EXPECT_NEAR(reported[1], 0.3, 1e-9);
    EXPECT_NEAR(reported[2], 1, 1e-9) << "clamped at the end";
    slider.setEnabled(false);
    drag(slider, QPointF(24, 100), QEvent::MouseButtonPress);
    EXPECT_EQ(reported.size(), 3u) << "a disabled slider ignores input";
}
