// The highway as the run shows it: projected into a 1440 × 900 window, and the lane icons below it.
#include "HighwayFrameFixture.h"
#include "PaintRegions.h"

#include "utils/painters/NoteHighwayProjection.h"
#include "utils/styles/Theme.h"
#include "widgets/playalong/DynamicConsistencyMeterWidget.h"
#include "widgets/playalong/NoteHighwayDrumIcons.h"
#include "widgets/playalong/NoteHighwayWidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class HighwayWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override { Theme::registerFonts(); }
    HighwayFrameFixture f;
};

TEST_F(HighwayWidgetTest, ShowsTheNotesThroughThePerspectiveAndGlowsWhenTheRunWaits)
{
    f.addNote(0.5, 38);
    f.addNote(0.5, 36);
    f.addNote(1.0, 49);
    f.addNote(1.5, 51);
    f.inputs.stopAtNote = true;
    NoteHighwayWidget highway([&](NoteHighwayInputs& inputs) { inputs = f.frameInputs(); });
    highway.resize(1440, 900);
    highway.showFrame(0, false);
    const QImage shot = highway.grab().toImage();
    HighwayFrameFixture::save(shot, "highway-1440x900.png");

    const QTransform view = highway.highwayTransform();
    const auto g = NoteHighwayGeometry::of(QSizeF(1440, 1200), 0);
    auto projected = [&](int lane, double y) { return view.map(QPointF(g.laneCentre(lane), y)).toPoint(); };
    // The hit line lies on the box's bottom edge, the heads on their projected lane centres.
    EXPECT_NEAR(view.map(QPointF(720, g.hitLine)).y(), highway.boxBottomCentre().y(), 0.01);
    struct Probe
    {
        int lane;
        double time;
        QRgb colour;
    };
    const Probe probes[] = { { 2, 0.5, 0xFF007FD5 }, { 3, 0.5, 0xFF00D900 }, { 0, 1.0, 0xFF7F7FDD }, { 7, 1.5, 0xFF00D99F } };
    for (const Probe& probe : probes)
    {
        // A point inside the head just beyond its centre, where the outer colour shows. Heads are placed on
        // whole pixels, so the nearest of the pixels around the point counts.
        const QPoint at = projected(probe.lane, f.yOf(probe.time) - 4);
        const QColor want = QColor::fromRgba(probe.colour);
        const auto distance = [&](const QColor& seen) {
            return std::abs(seen.red() - want.red()) + std::abs(seen.green() - want.green()) + std::abs(seen.blue() - want.blue());
        };
        QColor seen = shot.pixelColor(at);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (const QColor around = shot.pixelColor(at + QPoint(dx, dy)); distance(around) < distance(seen))
                    seen = around;
        EXPECT_LT(distance(seen), 90) << probe.lane << " " << seen.name().toStdString();
    }
    // The green glow rings every pad.
    for (int lane = 0; lane < 8; ++lane)
    {
        const QColor glow = shot.pixelColor(projected(lane, g.hitLine + 1).x() + 12, projected(lane, g.hitLine + 1).y());
        EXPECT_GT(glow.green() - glow.red(), 30) << lane << " " << glow.name().toStdString();
    }
    // Beyond the far end nothing is drawn; the band narrows to a quarter there.
    const QPointF farLeft = view.map(QPointF(g.left, g.farEnd()));
    const QPointF farRight = view.map(QPointF(g.left + 355, g.farEnd()));
    EXPECT_NEAR(farRight.x() - farLeft.x(), 355 / 4.0, 0.05);
    EXPECT_EQ(shot.pixelColor(720, static_cast<int>(farLeft.y()) - 30), shot.pixelColor(5, 5));
}

TEST_F(HighwayWidgetTest, AShadowAndFloorHeldBeneathAreLeftOutOfTheFramesUntilThePlacementChanges)
{
    // The run's stage keeps the band's shadow and floor in its own picture: the window must look exactly as
    // when the frames paint them, and a frame of a new placement, which the picture does not hold, paints them.
    f.addNote(0.5, 38);
    f.addNote(1.0, 49);
    NoteHighwayWidget highway([&](NoteHighwayInputs& inputs) { inputs = f.frameInputs(); });
    highway.resize(1440, 900);
    highway.showFrame(0.2, false);
    const auto shown = [&](bool holdBeneath) {
        QImage shot(highway.size(), QImage::Format_RGB32);
        shot.fill(QColor(0xFFE4E8EC));
        if (holdBeneath)
        {
            QPainter beneath(&shot);
            highway.paintBackdropBeneath(beneath);
        }
        highway.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        return shot;
    };
    const QImage painted = shown(false);
    const QImage held = shown(true);
    EXPECT_TRUE(held == painted);
    EXPECT_TRUE(shown(false) != painted) << "while held, a frame leaves them out";

    highway.leaveBackdropToFrames();
    EXPECT_TRUE(shown(false) == painted) << "given back to the frames";

    shown(true);
    highway.setPlacement(0.9, std::nullopt);
    const QImage moved = shown(false);
    highway.leaveBackdropToFrames();
    EXPECT_TRUE(moved == shown(false)) << "a new placement is painted whole";
}

TEST_F(HighwayWidgetTest, AProjectedFlashReachesAsFarAsItsHitAllowsAndNoFurther)
{
    auto running = [](int lane, TimingAccuracy accuracy, double value) {
        HighwayHit hit;
        hit.timingAccuracy = accuracy;
        hit.position = lane;
        hit.color = QColor::fromRgba(0xFF00AA00);
        hit.animationValue = value;
        hit.animationRunning = true;
        return hit;
    };
    // A perfect hit flashes half the band, an early one a tenth; both shrink as the flash fades.
    f.hits = { running(1, TimingAccuracy::perfect, 0.37), running(3, TimingAccuracy::perfect, 0),
        running(5, TimingAccuracy::early, 0) };
    NoteHighwayWidget highway([&](NoteHighwayInputs& inputs) { inputs = f.frameInputs(); });
    highway.resize(1440, 900);
    highway.showFrame(0, false);
    const QImage shot = highway.grab().toImage();
    HighwayFrameFixture::save(shot, "highway-1440x900-flashes.png");

    const QTransform view = highway.highwayTransform();
    const auto g = NoteHighwayGeometry::of(QSizeF(1440, 1200), 0);
    // The greenest pixel of the row through the lane's centre at y: the flash is thinner than a pixel far off.
    auto greenAt = [&](int lane, double y) {
        const QPoint at = view.map(QPointF(g.laneCentre(lane), y)).toPoint();
        int most = -255;
        for (int dx = -2; dx <= 2; ++dx)
        {
            const QColor seen = shot.pixelColor(at.x() + dx, at.y());
            most = std::max(most, seen.green() - seen.red());
        }
        return most;
    };
    const struct
    {
        int lane;
        double length;
    } flashes[] = { { 1, g.height * 0.5 * 0.63 }, { 3, g.height * 0.5 }, { 5, g.height * 0.1 } };
    for (const auto& flash : flashes)
    {
        for (const double share : { 0.2, 0.9 })
            EXPECT_GT(greenAt(flash.lane, g.hitLine + flash.length * share), 40) << flash.lane << " at " << share;
        EXPECT_LT(greenAt(flash.lane, g.hitLine + flash.length + 12), 10) << flash.lane;
    }
    // A lane without a hit has no flash.
    EXPECT_LT(greenAt(4, g.hitLine + 60), 10);
}

TEST_F(HighwayWidgetTest, AFrameRepaintsTheBandDownToThePadsButNotTheStillFloorBelowThemOutsideACountIn)
{
    f.addNote(0.5, 38);
    NoteHighwayWidget highway([&](NoteHighwayInputs& inputs) { inputs = f.frameInputs(); });
    highway.resize(1440, 900);
    highway.show();
    QCoreApplication::processEvents();
    tambrix::test::PaintRegions painted(highway);

    const QTransform view = highway.highwayTransform();
    const auto g = NoteHighwayGeometry::of(QSizeF(1440, 1200), 0);
    const double padsBottom = view.map(QPointF(g.left, g.hitLine - NoteHighwayGeometry::noteHeight)).y();
    const double floorBottom = std::min(view.map(QPointF(g.left, g.hitLine - 200)).y(), highway.height() - 1.0);
    ASSERT_LT(padsBottom + 30, floorBottom);
    const auto repaintedAt = [&](double seconds) {
        painted.regions.clear();
        highway.showFrame(seconds, false);
        QCoreApplication::processEvents();
        return painted.regions.size() == 1 ? painted.regions.front() : QRegion();
    };

    const QRegion playing = repaintedAt(0.1);
    ASSERT_FALSE(playing.isEmpty());
    EXPECT_EQ(playing.rectCount(), 1);
    EXPECT_GE(playing.boundingRect().bottom(), padsBottom) << "the pads and their flashes are left out";
    EXPECT_LT(playing.boundingRect().bottom(), floorBottom);
    EXPECT_LE(playing.boundingRect().top(), view.map(QPointF(g.left, g.farEnd())).y());

    // In a count-in the notes are drawn below the hit line, over the floor.
    f.inputs.countdownIndex = 0;
    EXPECT_GE(repaintedAt(0.2).boundingRect().bottom(), std::floor(floorBottom));
    highway.hide();
}

TEST_F(HighwayWidgetTest, TheIconRowShowsEveryLaneAndItsMeterWhileAnInputIsConnected)
{
    bool connected = false;
    NoteHighwayDrumIcons row({ .inputConnected = [&] { return connected; } });
    EXPECT_EQ(row.size(), QSize(375, 64));
    for (int lane = 0; lane < 8; ++lane)
    {
        EXPECT_FALSE(row.icon(lane)->pixmap().isNull()) << NoteHighwayDrumIcons::iconAsset(lane).toStdString();
        EXPECT_EQ(row.meter(lane), nullptr);
    }
    EXPECT_EQ(NoteHighwayDrumIcons::iconAsset(1), QStringLiteral("assets/images/highway/gradient-hi-hat-closed.png"));

    connected = true;
    row.refresh();
    std::vector<QWidget*> meters;
    for (int lane = 0; lane < 8; ++lane)
    {
        auto* meter = qobject_cast<DynamicConsistencyMeterWidget*>(row.meter(lane));
        ASSERT_NE(meter, nullptr) << lane;
        EXPECT_EQ(meter->meterOptions().drumType, DrumKitItemType(lane));
        EXPECT_EQ(meter->meterOptions().axis, Qt::Vertical);
        meters.push_back(meter);
    }
    row.refresh(); // still connected: the meters stay
    for (int lane = 0; lane < 8; ++lane)
        EXPECT_EQ(row.meter(lane), meters[static_cast<size_t>(lane)]);
    row.resize(row.size());
    const QImage shot = row.grab().toImage();
    HighwayFrameFixture::save(shot, "highway-drum-icons.png");
    // The icons sit in eight even slots: the kick's green in the fourth.
    bool green = false;
    for (int y = 20; y < 64; ++y)
        for (int x = 3 * 375 / 8; x < 4 * 375 / 8; ++x)
            green = green || (shot.pixelColor(x, y).green() > 180 && shot.pixelColor(x, y).red() < 100);
    EXPECT_TRUE(green);

    connected = false;
    row.refresh();
    EXPECT_EQ(row.meter(0), nullptr);
}

} // namespace

#include "widgets/playalong/PlayAlongHighwayView.h"
#include "widgets/playalong/PlayAlongWidget.h"

namespace {

TEST(PlayAlongHighwayViewTest, FillsTheHighwaySlotAndPlacesTheIconsUnderTheHitLine)
{
    Theme::registerFonts();
    PlayAlongWidget area({}, { .drive = FrameTicker::Drive::manual });
    area.resize(1065, 850);
    auto* view = qobject_cast<PlayAlongHighwayView*>(area.view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), QStringLiteral("playAlongHighway"));
    PlayAlongFrame frame;
    frame.songTime = 1.0;
    area.show();
    area.showFrame(frame);

    // Wide area: scale 850 / 520, moved down by 65; the hit line 560 down the box, scaled about its middle.
    EXPECT_NEAR(view->scale(), 850.0 / 520, 1e-9);
    EXPECT_NEAR(view->hitLineY(), 450 + (850.0 / 520) * 110 + 65, 1e-9);
    EXPECT_NEAR(view->highway()->boxBottomCentre().y(), view->hitLineY(), 1e-9);
    const QImage shot = area.grab().toImage();
    HighwayFrameFixture::save(shot, "highway-play-area.png");
    // The icon row lies under the hit line: the kick's green in the fourth slot.
    const double s = view->scale();
    const double rowTop = view->hitLineY() + 20 * s;
    const double slot = 375.0 / 8 * s;
    const double rowLeft = 1065 / 2.0 - 375 * s / 2;
    bool green = false;
    for (int y = static_cast<int>(rowTop); y < static_cast<int>(rowTop + 44 * s); ++y)
        for (int x = static_cast<int>(rowLeft + 3 * slot); x < static_cast<int>(rowLeft + 4 * slot); ++x)
            green = green || (shot.pixelColor(x, y).green() > 180 && shot.pixelColor(x, y).red() < 100);
    EXPECT_TRUE(green);
    PlayAlongWidget::setHighwayFactory({});
}

} // namespace

#include "widgets/playalong/ScaledWidgetLayer.h"

namespace {

TEST(ScaledWidgetLayerTest, RendersOnlyTheContentUnderTheExposedPixels)
{
    QWidget window;
    window.resize(400, 300);
    auto* content = new QWidget;
    content->resize(200, 50);
    auto* left = new QWidget(content);
    left->setGeometry(0, 0, 100, 50);
    auto* right = new QWidget(content);
    right->setGeometry(100, 0, 100, 50);
    auto* layer = new ScaledWidgetLayer(content, &window);
    layer->setGeometry(window.rect());
    layer->place(QPointF(200, 100), 1.5); // the content spans x 50 to 350 and y 100 to 175
    window.show();
    QCoreApplication::processEvents();
    tambrix::test::PaintRegions leftPainted(*left);
    tambrix::test::PaintRegions rightPainted(*right);

    layer->repaint(QRect(0, 0, 400, 90)); // above the content, as a highway frame over the band
    EXPECT_TRUE(leftPainted.regions.empty());
    EXPECT_TRUE(rightPainted.regions.empty());

    layer->repaint(QRect(60, 170, 20, 5)); // a strip along the bottom of the left half
    EXPECT_EQ(leftPainted.regions.size(), 1U);
    EXPECT_TRUE(rightPainted.regions.empty());

    layer->repaint();
    EXPECT_EQ(leftPainted.regions.size(), 2U);
    EXPECT_EQ(rightPainted.regions.size(), 1U);
}

} // namespace
