/*
 * Tests the tutorial bubble from the inside out: the rules for its type, lane and text, the
 * painter that draws its body and tail, the widget that pads and fades its content, and finally
 * the bubble following a live run. The first groups are plain tables over static functions. The
 * painter is checked on a recording device, so exact path geometry can be compared instead of
 * pixels. The widget tests put a manual scheduler in place before creating anything animated, and
 * destroy the window before removing it.
 */
#include "RecordingPaintDevice.h"
#include "RunModelsFixture.h"

#include "AppLocalizationsEn.h"
#include "LocalizationScope.h"
#include "models/enums/TutorialBubbleContext.h"
#include "utils/painters/HighwayBubblePainter.h"
#include "widgets/playalong/HighwayTutorialBubble.h"
#include "widgets/playalong/HighwayTutorialBubbleWidget.h"

#include <QDir>
#include <QLabel>
#include <QPainter>

using tambrix::test::RecordingPaintDevice;
using Direction = HighwayBubblePainter::Direction;

namespace {

// Notes differ only in number and velocity, the two values the expected texts below vary with.
Midi waiting(int note, int velocity = 100) { return Midi { 0, 1, 0.1, note, velocity }; }

TEST(TutorialBubbleTypeTest, OnlyTheFiveIntroductionsAreTutorials)
{
    EXPECT_FALSE(isTutorial(TutorialBubbleType::perfect));
    EXPECT_FALSE(isTutorial(TutorialBubbleType::hitNow));
    for (TutorialBubbleType type : { TutorialBubbleType::tutorial1, TutorialBubbleType::tutorial2, TutorialBubbleType::tutorial3,
             TutorialBubbleType::tutorial4, TutorialBubbleType::tutorial5 })
        EXPECT_TRUE(isTutorial(type));
}

TEST(TutorialBubblePlacementTest, Table)
{
    struct Case
    {
        TutorialBubbleType type;
        std::vector<Midi> notes;
        // Empty when the bubble has no place to stand, as for hitNow without notes; edge is then
        // not compared.
        std::optional<int> lane;
        bool flipped;
        // The distance from the side the bubble is anchored to: left normally, right when flipped.
        // Lane 2 gives 2/8 of 375 plus 200 plus 16, which is 309.75. Lane 4 flipped counts 3 lanes
        // from the right and gives 356.625.
        double edge;
    };
    // A 775-wide area puts the 375-wide lane band 200 in from each side.
    const Case cases[] = {
        { TutorialBubbleType::hitNow, { waiting(49) }, 0, false, 216 },
        { TutorialBubbleType::hitNow, { waiting(51) }, 7, true, 216 },
        { TutorialBubbleType::hitNow, { waiting(42), waiting(38) }, 2, false, 2 / 8.0 * 375 + 216 },
        { TutorialBubbleType::hitNow, { waiting(36), waiting(50) }, 4, true, 3 / 8.0 * 375 + 216 },
        { TutorialBubbleType::tutorial3, { waiting(51) }, 2, false, 2 / 8.0 * 375 + 216 },
        { TutorialBubbleType::tutorial1, {}, 2, false, 2 / 8.0 * 375 + 216 },
        { TutorialBubbleType::hitNow, {}, std::nullopt, false, 0 },
    };
    // The tutorial3 row carries note 51, which would put hitNow on lane 7, yet it expects lane 2:
    // tutorials ignore the waiting notes.
    for (const Case& c : cases)
    {
        const auto place = HighwayTutorialBubble::placement(c.type, c.notes, 775);
        // Must be an ASSERT, since the lines below dereference both optionals and rely on them
        // being filled together.
        ASSERT_EQ(place.has_value(), c.lane.has_value());
        if (!place)
            continue;
        EXPECT_EQ(place->lane, *c.lane);
        EXPECT_EQ(place->flipped, c.flipped) << *c.lane;
        EXPECT_DOUBLE_EQ(place->edge, c.edge) << *c.lane;
    }
}

TEST(TutorialBubbleTextTest, Table)
{
    const AppLocalizationsEn texts;
    struct Case
    {
        TutorialBubbleType type;
        std::vector<Midi> notes;
        QString text;
    };
    // Velocity chooses the wording: 79 is soft, 80 and 100 are neutral, 111 is loud. For two notes
    // the first one decides, so 60 followed by 100 reads soft. Three notes are too many to name
    // and give the short text.
    const Case cases[] = {
        { TutorialBubbleType::hitNow, { waiting(36, 120) }, "Play the Kick loud!" },
        { TutorialBubbleType::hitNow, { waiting(44, 79) }, "Play the Hi-Hat Pedal soft!" },
        { TutorialBubbleType::hitNow, { waiting(38, 80) }, "Hit the Snare now!" },
        { TutorialBubbleType::hitNow, { waiting(50, 111) }, "Hit the High Tom loud!" },
        { TutorialBubbleType::hitNow, { waiting(37, 100) }, "Hit the Snare now!" }, // 37 is named as the snare
        { TutorialBubbleType::hitNow, { waiting(42, 60), waiting(38) }, "Hit the Closed Hi-Hat and Snare\nsoft simultaneously!" },
        { TutorialBubbleType::hitNow, { waiting(37, 100), waiting(36) }, "Hit the  and Kick\n simultaneously!" },
        { TutorialBubbleType::hitNow, { waiting(49, 120), waiting(57) }, "Hit the Crash and Crash\nloud simultaneously!" },
        { TutorialBubbleType::hitNow, { waiting(36), waiting(38), waiting(42) }, "Hit now!" },
        { TutorialBubbleType::perfect, { waiting(36) }, "Perfect" },
        { TutorialBubbleType::tutorial1, {}, "Hit the Snare when the note hits the circle below." },
        { TutorialBubbleType::tutorial5, {}, "Hit the notes on time, not too early or too late." },
    };
    for (const Case& c : cases)
        EXPECT_EQ(HighwayTutorialBubble::text(c.type, c.notes, texts), c.text);
}

TEST(HighwayBubblePainterTest, UpUnflippedPutsTheTipTwelveAboveThirtyIn)
{
    RecordingPaintDevice device(QSize(200, 100));
    QPainter painter(&device);
    // Moves the body down so that the tail above it still falls on the device. The recorded path
    // stays in the painter's own coordinates, which is why its top is -12 and not 8.
    painter.translate(0, 20);
    HighwayBubblePainter(Direction::up, false).paint(painter, QSizeF(100, 40));
    painter.end();
    const auto paths = device.callsOf(RecordingPaintDevice::Kind::path);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].brush.color(), HighwayBubblePainter::fillColor);
    const QRectF bounds = paths[0].path.boundingRect();
    EXPECT_NEAR(bounds.top(), -12, 1e-6);
    EXPECT_NEAR(bounds.bottom(), 40, 1e-6);
    // The bounding box proves the height of the tail but not its horizontal place, so the path's
    // points are searched for the tip itself.
    bool tip = false;
    for (int i = 0; i < paths[0].path.elementCount(); ++i)
        tip = tip || QLineF(paths[0].path.elementAt(i), QPointF(30, -12)).length() < 1e-6;
    EXPECT_TRUE(tip);
}

TEST(HighwayBubblePainterTest, FlippedMirrorsTheTailToTheRightEnd)
{
    const QSizeF size(100, 40);
    // At width 100 the flipped tail's base spans 50 to 72 with the tip at 70, so x 60 lies inside
    // it and x 40 does not. Unflipped, the two points swap roles.
    const QPainterPath down = HighwayBubblePainter(Direction::down, true).shape(size);
    EXPECT_NEAR(down.boundingRect().bottom(), 52, 1e-6);
    // The tail's base runs from w − 50 to w − 28 with its tip at w − 30, 12 below the body.
    EXPECT_TRUE(down.contains(QPointF(60, 44))) << "the hooked tail 4 below the body";
    EXPECT_FALSE(down.contains(QPointF(40, 44))) << "no tail at the left end";
    const QPainterPath plain = HighwayBubblePainter(Direction::down, false).shape(size);
    EXPECT_TRUE(plain.contains(QPointF(40, 44)));
    EXPECT_FALSE(plain.contains(QPointF(60, 44)));
}

TEST(HighwayTutorialBubbleWidgetTest, PadsItsContentAndFadesWithItsVisibility)
{
    ManualScheduler scheduler;
    // The inner block below ends the window's life before the shared pointer is cleared and before
    // the local scheduler is destroyed.
    Scheduler::setShared(&scheduler);
    {
        QWidget window;
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(QColor(0xFF202020)));
        auto* content = new QLabel(QStringLiteral("Tip"));
        content->setFixedSize(60, 20);
        HighwayTutorialBubbleWidget::Options options;
        options.direction = Direction::up;
        options.content = content;
        auto* bubble = new HighwayTutorialBubbleWidget(options, &window);
        bubble->move(10, 10);
        window.resize(200, 100);
        window.show();
        bubble->adjustSize();
        // 24 at the sides, 8 above and below, and the tail's 12 above the body.
        EXPECT_EQ(bubble->size(), QSize(60 + 48, 20 + 16 + 12));
        // The tail takes the top 12 of the 48 high widget, leaving a body of 36. The content then
        // starts at 12 + 8 = 20.
        EXPECT_EQ(bubble->bodyRect(), QRect(0, 12, 108, 36));
        EXPECT_EQ(content->geometry(), QRect(24, 20, 60, 20));
        const QImage shot = window.grab().toImage();
        QDir().mkpath("artefacts");
        shot.save("artefacts/tutorial-bubble-up.png");
        // The bubble sits at (10, 10). The first point is in the left padding at half the body's
        // height, clear of the label; the second is 4 above the body, inside the tail.
        EXPECT_EQ(shot.pixelColor(10 + 4, 10 + 30), HighwayBubblePainter::fillColor);
        EXPECT_EQ(shot.pixelColor(10 + 38, 10 + 8), HighwayBubblePainter::fillColor) << "the tail up";

        bubble->setBubbleVisible(false);
        // The limits are wide on purpose of testing a fade in progress rather than an exact curve.
        // After 350 ms in total it must have ended.
        scheduler.advance(std::chrono::milliseconds(150));
        EXPECT_GT(bubble->opacity(), 0.3);
        EXPECT_LT(bubble->opacity(), 0.7);
        scheduler.advance(std::chrono::milliseconds(200));
        EXPECT_DOUBLE_EQ(bubble->opacity(), 0);
    }
    Scheduler::setShared(nullptr);
}

class HighwayTutorialBubbleTest : public RunModelsFixture
{
protected:
    HighwayTutorialBubbleTest() { Scheduler::setShared(&scheduler); }
    ~HighwayTutorialBubbleTest() override
    {
        // The bubble holds on to the run, so it is deleted here, before the base class takes its
        // own members down.
        delete window;
        Scheduler::setShared(nullptr);
    }
    QWidget* window = nullptr;
};

TEST_F(HighwayTutorialBubbleTest, StandsOverTheLaneAndFollowsTheRun)
{
    createRun(PlayAlongMode::tutorial);
    window = new QWidget;
    window->setAutoFillBackground(true);
    window->setPalette(QPalette(QColor(0xFF202020)));
    new LocalizationScope(window, { "en" });
    window->resize(775, 500);
    auto* bubble = new HighwayTutorialBubble(*run, window);
    bubble->resize(window->size());
    window->show();
    // Nothing is shown until the run has a bubble to show.
    EXPECT_FALSE(bubble->bubble()->bubbleVisible());

    // The result is kept to the end of the test but not waited for; the introduction moves on as
    // the scheduler is advanced.
    auto introduction = run->startBasicTutorial();
    ASSERT_EQ(run->bubbleType(), TutorialBubbleType::tutorial1);
    scheduler.advance(std::chrono::milliseconds(400));
    EXPECT_TRUE(bubble->bubble()->bubbleVisible());
    EXPECT_DOUBLE_EQ(bubble->bubble()->opacity(), 1);
    // Guards the dereference below, as the rectangle is optional.
    ASSERT_TRUE(bubble->bubbleRect().has_value());
    const QRectF rect = *bubble->bubbleRect();
    // Over the snare lane, by its left edge 16 in from the lane's start, 24 above the bottom, at 0.7.
    EXPECT_NEAR(rect.left(), 2 / 8.0 * 375 + 16 + 200, 1e-6);
    EXPECT_NEAR(rect.bottom(), 500 - 24, 1e-6);
    // 200 of text plus 24 padding on each side is 248, and the 0.7 scale makes it 173.6.
    EXPECT_NEAR(rect.width(), (200 + 48) * 0.7, 1e-6) << "the text wraps at 200";
    QDir().mkpath("artefacts");
    const QImage shot = window->grab().toImage();
    shot.save("artefacts/highway-tutorial-bubble.png");
    // 6 in from the left is still within the scaled padding of 16.8, so the sample hits the body's
    // colour and not a letter.
    const QColor inside = shot.pixelColor(int(rect.left() + 6), int(rect.center().y()));
    EXPECT_GT(inside.red(), 200) << "the orange body";
    EXPECT_LT(inside.blue(), 80);
    EXPECT_EQ(bubble->shownText(), "Hit the Snare when the note hits the circle below.");

    // Hiding takes two steps: the run first drops its visible flag, then the widget needs further
    // time to fade to 0.
    scheduler.advance(std::chrono::milliseconds(5000));
    EXPECT_FALSE(run->bubbleVisible());
    scheduler.advance(std::chrono::milliseconds(400));
    EXPECT_DOUBLE_EQ(bubble->bubble()->opacity(), 0) << "faded out";
}

} // namespace
