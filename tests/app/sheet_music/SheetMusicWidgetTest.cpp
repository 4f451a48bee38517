/*
 * Runs the sheet music view on the demo run and checks its rows, its colours, its dragging and
 * which areas it repaints. A test fills frame, builds the view with makeView(), then changes frame
 * and calls rebuild(); the view fetches frame through a callback, so the change has to come before
 * the rebuild. Page turns run on a manual scheduler, whose time moves when a test advances it.
 * Results are read from painterInputs(), from pixels of a rendered image or from recorded paint
 * calls.
 */
#include "SheetMusicRun.h"

#include "LocalizationScope.h"
#include "utils/Scheduler.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Tween.h"
#include "widgets/playalong/SheetMusicWidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPointingDevice>

#include "PaintRegions.h"
#include "RecordingPaintDevice.h"

using tambrix::test::PaintRegions;
using tambrix::test::RecordingPaintDevice;

using namespace sheet_test;

namespace {

// Compares each colour channel by itself and leaves alpha out. The wide default tolerance lets
// pixels blended at an edge still count.
bool near(QColor actual, QColor expected, int tolerance = 40)
{
    return std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// Whether some pixel within the radius of p has the colour.
bool colourNear(const QImage& image, QPointF p, QColor expected, int radius = 3)
{
    // Searches a square, 7 × 7 pixels for the default radius. It has to lie inside the image:
    // outside it pixelColor() gives an invalid colour whose channels read 0, which would pass for
    // black.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (near(image.pixelColor(int(p.x()) + dx, int(p.y()) + dy), expected))
                return true;
    return false;
}

class SheetMusicView : public ::testing::Test
{
protected:
    SheetMusicView()
    {
        Theme::registerFonts();
        // Shared before a view exists, because makeView() and the page turn test count on
        // advancing this scheduler.
        Scheduler::setShared(&scheduler);
        new LocalizationScope(&host, { "en" });
    }
    // The body runs before the members are destroyed, so the shared pointer is cleared while
    // scheduler still exists.
    ~SheetMusicView() override { Scheduler::setShared(nullptr); }

    std::unique_ptr<SheetMusicWidget> makeView(int width, int height = 560)
    {
        // host is the parent, but the returned pointer owns the view. Qt takes a deleted child out
        // of its parent, so host does not delete it a second time.
        auto view = std::make_unique<SheetMusicWidget>(
            SheetMusicWidget::Models { .run = demo.run.get(), .duration = &demo.duration, .playback = &demo.playback },
            [this] { return frame; }, &host);
        view->resize(width, height);
        // A page turn started while the view was built at its first size runs out.
        scheduler.advance(std::chrono::milliseconds(SheetMusicWidget::pageTurnMs + 50));
        view->rebuild();
        return view;
    }

    // The point of the notation canvas (unscaled) in the view.
    static QPointF inView(const SheetMusicWidget& view, QPointF canvas)
    {
        const QRectF card = view.cardRect();
        // The margin of 12 is not scaled, but the canvas is: at scale 0.879, canvas x 855 lies
        // about 12 + 751 to the right of the card's left edge.
        return QPointF(card.left() + 12, card.top()) + canvas * view.columns().scale;
    }

    ManualScheduler scheduler;
    QWidget host;
    DemoRun demo;
    SheetMusicWidget::Frame frame;
};

TEST_F(SheetMusicView, MidSongShowsTwoColumnsTheCursorAndJudgedHeads)
{
    // Bar 0 judged: the first kick perfect, the first snare missed.
    demo.run->addPerfectHit(demo.note(36, 0), nullptr);
    demo.run->addMissedNote(demo.note(38, 0.5), nullptr, 0.6);
    frame = { .songTime = 3.1, .countdownNumber = std::nullopt, .clockRunning = true };
    auto view = makeView(1065);
    ASSERT_TRUE(view->hasLayout());

    EXPECT_EQ(view->columns().count, 2);
    EXPECT_NEAR(view->columns().scale, 0.879, 0.001);
    EXPECT_DOUBLE_EQ(view->cardRect().width(), 1001);
    EXPECT_EQ(view->painterInputs().currentBar, 1);
    EXPECT_EQ(view->painterInputs().targetRow, 0);

    QImage shot(view->size(), QImage::Format_ARGB32_Premultiplied);
    // The dark fill stays wherever the view paints nothing, so white found in the shot was painted
    // by the view.
    shot.fill(QColor(0x30, 0x30, 0x30));
    view->render(&shot);
    shot.save(screenshotPath(QStringLiteral("sheet_music_mid_song")));

    // The card is white beside the staff, the staff's top line black.
    EXPECT_TRUE(near(shot.pixelColor(inView(*view, { 300, 30 }).toPoint()), Qt::white, 8));
    EXPECT_TRUE(colourNear(shot, inView(*view, { 300, 84 }), Qt::black, 1));
    // Bar lines at the end of each column.
    EXPECT_TRUE(colourNear(shot, inView(*view, { 556, 104 }), Qt::black, 1));
    // The blue cursor (at 68 % over white) in the second column, 1.55 bars along.
    const double cursorX = 55 + 56 + 480 * (view->painterInputs().position / 4);
    // 3.1 s at 120 bpm is position 6.2, so x is 111 + 480 × 1.55 = 855. Heads stand 120 a beat
    // from 55, which puts the first kick at 55, the snare at 175 and the second kick at 295.
    EXPECT_NEAR(cursorX, 855, 1);
    EXPECT_TRUE(colourNear(shot, inView(*view, { cursorX, 100 }), QColor(0x5da3ff), 2));
    // The kick at the bar line is green, the first snare red, the second kick still black.
    EXPECT_TRUE(colourNear(shot, inView(*view, { 55, 119 }), QColor(0x2F8400)));
    EXPECT_TRUE(colourNear(shot, inView(*view, { 175, 99 }), QColor(0xD50000)));
    EXPECT_TRUE(colourNear(shot, inView(*view, { 295, 119 }), Qt::black));
    EXPECT_FALSE(colourNear(shot, inView(*view, { 295, 119 }), QColor(0x2F8400)));
}

// sendEvent() delivers at once, without an event loop. x stays at 300 because the drags differ
// only in y.
void send(QWidget& view, QEvent::Type type, double y, const QPointingDevice* device = QPointingDevice::primaryPointingDevice())
{
    const QPointF at(300, y);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, at, at, Qt::LeftButton, held, Qt::NoModifier, device);
    QCoreApplication::sendEvent(&view, &event);
}

TEST_F(SheetMusicView, PlaybackIntoTheNextRowKeepsTheOldRowUntilThePageTurnEnds)
{
    // One column: every bar (2 s) is a row.
    frame = { .songTime = 1.5, .countdownNumber = std::nullopt, .clockRunning = true };
    auto view = makeView(700);
    ASSERT_EQ(view->columns().count, 1);
    EXPECT_EQ(view->painterInputs().shownRow, 0);

    frame.songTime = 2.1;
    view->rebuild();
    EXPECT_EQ(view->painterInputs().shownRow, 0);
    // 2.1 s is in bar 1, which is row 1 with one column, so the target moves on while the shown
    // row stays behind.
    EXPECT_EQ(view->painterInputs().targetRow, 1);
    ASSERT_TRUE(view->painterInputs().rowAnimation);
    scheduler.advance(std::chrono::milliseconds(150));
    // Each step of the page turn draws the rows on their way, as the frames between its steps do.
    ASSERT_TRUE(view->painterInputs().rowAnimation);
    EXPECT_GT(*view->painterInputs().rowAnimation, 0.5);
    // A rebuild towards the same target must not start the turn again, so the progress is still
    // past half.
    view->rebuild();
    EXPECT_EQ(view->painterInputs().shownRow, 0);
    EXPECT_GT(*view->painterInputs().rowAnimation, 0.5);
    // This makes 220 ms since the turn began, enough for it to end; the target then becomes the
    // shown row.
    scheduler.advance(std::chrono::milliseconds(70));
    view->rebuild();
    EXPECT_EQ(view->painterInputs().shownRow, 1);
    EXPECT_EQ(view->shownRow(), 1);
    EXPECT_FALSE(view->painterInputs().rowAnimation);

    // Paused, a row change shows at once.
    demo.playback.pausePressed();
    frame = { .songTime = 4.2, .countdownNumber = std::nullopt, .clockRunning = false };
    view->rebuild();
    EXPECT_EQ(view->painterInputs().shownRow, 2);
    EXPECT_FALSE(view->painterInputs().rowAnimation);
}

TEST_F(SheetMusicView, DragWhilePausedBrowsesRowsWithinTheSong)
{
    demo.playback.pausePressed();
    frame = { .songTime = 0.5, .countdownNumber = std::nullopt, .clockRunning = false };
    auto view = makeView(700);

    // Four bars in one column: rows 0 to 3, so at most three rows down and none up.
    send(*view, QEvent::MouseButtonPress, 500);
    send(*view, QEvent::MouseMove, 400);
    EXPECT_EQ(view->painterInputs().dragOffset, 100);
    // Each move changes the offset by its own step and is clamped at once. From 100, another 400
    // would give 500 but stops at three rows of 150 = 450; moving down 560 stops at 0, and the
    // next 100 up count from there. Measured from the press at 500, the move to 460 would give 40
    // instead of 100.
    send(*view, QEvent::MouseMove, 0);
    EXPECT_EQ(view->painterInputs().dragOffset, 450);
    send(*view, QEvent::MouseMove, 560);
    EXPECT_EQ(view->painterInputs().dragOffset, 0);
    send(*view, QEvent::MouseMove, 460);
    EXPECT_EQ(view->painterInputs().dragOffset, 100);
    send(*view, QEvent::MouseButtonRelease, 460);

    // A touchpad does not drag.
    QPointingDevice pad(QStringLiteral("pad"), 77, QInputDevice::DeviceType::TouchPad, QPointingDevice::PointerType::Finger,
        QInputDevice::Capability::Position, 1, 3);
    send(*view, QEvent::MouseButtonPress, 400, &pad);
    // From a mouse this step of 200 would raise the offset from 100 to 300.
    send(*view, QEvent::MouseMove, 200, &pad);
    EXPECT_EQ(view->painterInputs().dragOffset, 100);

    // Playing resets the scroll.
    demo.playback.startPlaying();
    frame.clockRunning = true;
    view->rebuild();
    EXPECT_EQ(view->painterInputs().dragOffset, 0);
    send(*view, QEvent::MouseButtonPress, 400);
    send(*view, QEvent::MouseMove, 300);
    EXPECT_EQ(view->painterInputs().dragOffset, 0);
}

TEST_F(SheetMusicView, CountInShowsTheClickNumberFromOne)
{
    frame = { .songTime = 0, .countdownNumber = 1, .clockRunning = true };
    auto view = makeView(1065);
    RecordingPaintDevice device(view->size());
    view->render(&device);
    const QStringList texts = device.texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("1")));
    // Bar number 1 would be the same text, so the size has to tell the count-in figure apart. A
    // QFont is set in points or in pixels and reports −1 for the other, hence both are asked.
    bool large = false;
    for (const auto& call : device.callsOf(RecordingPaintDevice::Kind::text))
        if (call.text == QStringLiteral("1") && (call.font.pointSizeF() > 80 || call.font.pixelSize() > 80))
            large = true;
    EXPECT_TRUE(large);

    QImage shot(view->size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(QColor(0x30, 0x30, 0x30));
    view->render(&shot);
    shot.save(screenshotPath(QStringLiteral("sheet_music_count_in")));
}

TEST_F(SheetMusicView, AFrameThatOnlyMovesTheCursorRepaintsItsOldAndNewStripsAndAHitTheCard)
{
    frame = { .songTime = 3.1, .countdownNumber = std::nullopt, .clockRunning = true };
    host.resize(1065, 560);
    auto view = makeView(1065);
    // Only a visible widget gets paint events. The view was created before host is shown, so it
    // appears with it, and its first full paint is over before PaintRegions is set up.
    host.show();
    QCoreApplication::processEvents();
    PaintRegions painted(*view);

    const auto cursorX = [&] {
        const QRectF card = view->cardRect();
        // Mid-song in the second of two columns.
        return card.left() + 12 + (55 + 56 + 480 * (view->painterInputs().position / 4)) * view->columns().scale;
    };
    const double before = cursorX();
    // 0.02 s is 0.04 beats, which is 4.8 on the canvas and about 4.2 pixels at scale 0.879, so the
    // old and new strips together stay well under 40 wide.
    frame.songTime = 3.12;
    view->rebuild();
    QCoreApplication::processEvents();
    const double after = cursorX();
    ASSERT_GT(after, before);
    // Qt merges the updates asked for before events are processed into one paint event, so the
    // bounding box of its region covers both strips.
    ASSERT_EQ(painted.regions.size(), 1U);
    const QRect strips = painted.regions.front().boundingRect();
    EXPECT_LT(strips.width(), 40) << "the whole card was painted for a cursor step";
    EXPECT_LE(strips.left(), before - 5);
    EXPECT_GE(strips.right(), after + 5);
    EXPECT_LT(strips.height(), view->cardRect().height());

    // A judged note recolours the notation: the whole card is painted again, with the hit's colour.
    painted.regions.clear();
    // There is no rebuild() after this: the view has to answer the run's change by itself.
    demo.run->addPerfectHit(demo.note(36, 0), nullptr);
    QCoreApplication::processEvents();
    ASSERT_FALSE(painted.regions.empty());
    EXPECT_TRUE(painted.regions.back().boundingRect().contains(view->cardRect().toAlignedRect()));
    QImage shot(view->size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(QColor(0x30, 0x30, 0x30));
    view->render(&shot);
    EXPECT_TRUE(colourNear(shot, inView(*view, { 55, 119 }), QColor(0x2F8400)));
    host.hide();
}

TEST_F(SheetMusicView, ShowsNothingBeforeTheFirstLayout)
{
    // Declared before the view, which holds pointers into it, and so destroyed after it.
    DemoRun unlaid(2, false);
    SheetMusicWidget view({ .run = unlaid.run.get(), .duration = &unlaid.duration, .playback = &unlaid.playback }, [] {
        return SheetMusicWidget::Frame {};
    }, &host);
    view.resize(1065, 560);
    view.rebuild();
    EXPECT_FALSE(view.hasLayout());
    RecordingPaintDevice device(view.size());
    // render() draws the window background by default. Passing DrawChildren alone leaves that out,
    // so an empty recording means that the view itself drew nothing.
    view.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_TRUE(device.calls().empty());

    // The first layout shows the card.
    ASSERT_FALSE(unlaid.run->calculateSheetMusic());
    // Again without rebuild(): the new layout has to reach the view through the run.
    EXPECT_TRUE(view.hasLayout());
}

} // namespace
