#include "SheetMusicRun.h"

#include "LocalizationScope.h"
#include "utils/Scheduler.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Tween.h"
#include "widgets/playalong/SheetMusicWidget.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace sheet_test;

namespace {

bool near(QColor actual, QColor expected, int tolerance = 40)
{
    return std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// Whether some pixel within the radius of p has the colour.
bool colourNear(const QImage& image, QPointF p, QColor expected, int radius = 3)
{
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
        Scheduler::setShared(&scheduler);
        new LocalizationScope(&host, { "en" });
    }
    ~SheetMusicView() override { Scheduler::setShared(nullptr); }

    std::unique_ptr<SheetMusicWidget> makeView(int width, int height = 560)
    {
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
    EXPECT_NEAR(cursorX, 855, 1);
    EXPECT_TRUE(colourNear(shot, inView(*view, { cursorX, 100 }), QColor(0x5da3ff), 2));
    // The kick at the bar line is green, the first snare red, the second kick still black.
    EXPECT_TRUE(colourNear(shot, inView(*view, { 55, 119 }), QColor(0x2F8400)));
    EXPECT_TRUE(colourNear(shot, inView(*view, { 175, 99 }), QColor(0xD50000)));
    EXPECT_TRUE(colourNear(shot, inView(*view, { 295, 119 }), Qt::black));
    EXPECT_FALSE(colourNear(shot, inView(*view, { 295, 119 }), QColor(0x2F8400)));
}

} // namespace
