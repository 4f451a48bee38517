/*
 * Checks the hit meters beside the staff of SheetMusicWidget: when they appear, where they stand
 * and when a free hit makes them flash. The fixture puts two hand-driven models into Providers,
 * one for the listed sensors and one for played notes, and each tells its listeners through
 * changed. Tests build a view on the demo run, drive it through these models, mouse drags and the
 * shared frame, and then read the meters' options, geometry and rebuild counts.
 */
#include "SheetMusicRun.h"

#include "LocalizationScope.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/Providers.h"
#include "models/provider/SensorsTarget.h"
#include "utils/Scheduler.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/styles/Theme.h"
#include "widgets/playalong/DynamicConsistencyMeterWidget.h"
#include "widgets/playalong/SheetMusicWidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

using namespace sheet_test;

namespace {

// An input list that names a motion sensor or is empty.
class ListedSensors : public SensorsTarget
{
public:
    // The one state behind both isEmpty and korvantaSensors, so the two always agree.
    std::optional<SensorsType> kind;
    QCoro::Task<> deviceUpdated(const QString&, DrumKitTarget*, UserModel*, AssignmentTarget*, NotesTarget*,
        PositionTarget*, ElectronicDrumKitTarget*, VolumeTarget*) override
    {
        co_return;
    }
    // Clearing goes through list and therefore signals too.
    void cleared(VolumeTarget*) override { list(std::nullopt); }
    bool isEmpty() const override { return !kind; }
    ConnectedSensors connectedSensors() const override { return {}; }
    std::optional<SensorsType> korvantaSensors() const override { return kind; }
    // Stores first and signals second, so a listener that asks back during changed sees the new
    // value. It signals even if the value is the same.
    void list(std::optional<SensorsType> listed)
    {
        kind = listed;
        emit changed();
    }
};

// The latest free hit.
class FreeHits : public NotesTarget
{
public:
    std::optional<Note> latest;
    void play(int note)
    {
        // The last value counts up, so two hits on the same drum still differ.
        latest = Note { QStringLiteral("Kit"), note, 100.0, double(++count) };
        emit changed();
    }
    void handleNoteOn(const Note&) override {}
    void playNoteManually(double, int) override {}
    std::optional<Note> latestNote() const override { return latest; }
    const QSet<QString>& pressedKeys() const override { return keys; }
    void addPressedKey(const QString&) override {}
    void removePressedKey(const QString&) override {}
    // It must return a reference and there is no handler to refer to, so a call ends the test with
    // an exception.
    ActivityTrackingHandler& activityTrackingHandler() override { throw std::logic_error("not used"); }

private:
    QSet<QString> keys;
    int count = 0;
};

// Sets up shared application state for each test and takes it down again, so no test sees the
// scheduler, models or navigator of another.
class SheetMusicMeters : public ::testing::Test
{
protected:
    SheetMusicMeters()
    {
        Theme::registerFonts();
        Scheduler::setShared(&scheduler);
        new LocalizationScope(&host, { "en" });
        auto providers = std::make_unique<Providers>();
        auto listed = std::make_unique<ListedSensors>();
        // The plain pointer is taken before ownership moves into Providers. It serves the tests
        // only until the destructor installs an empty set.
        sensors = listed.get();
        providers->provideAs<SensorsTarget>(std::move(listed));
        auto hits = std::make_unique<FreeHits>();
        notes = hits.get();
        providers->provideAs<NotesTarget>(std::move(hits));
        Providers::install(std::move(providers));
        NavigatorKeys::applicationKey() = &navigator;
    }
    ~SheetMusicMeters() override
    {
        // Runs before the members are destroyed, so the shared pointers are cleared while
        // navigator and scheduler still exist.
        NavigatorKeys::applicationKey() = nullptr;
        Providers::install(std::make_unique<Providers>());
        Scheduler::setShared(nullptr);
    }

    // The view asks for its frame through a lambda that reads the fixture's member, so a test can
    // change frame and call rebuild. The returned view must be gone before the fixture is, as it
    // points to demo and host.
    std::unique_ptr<SheetMusicWidget> makeView(int width)
    {
        auto view = std::make_unique<SheetMusicWidget>(
            SheetMusicWidget::Models { .run = demo.run.get(), .duration = &demo.duration, .playback = &demo.playback },
            [this] { return frame; }, &host);
        view->resize(width, 560);
        view->rebuild();
        return view;
    }

    // A widget of another type becomes a null entry and is not dropped, so the count and the order
    // stay those of the view.
    static std::vector<DynamicConsistencyMeterWidget*> metersOf(const SheetMusicWidget& view)
    {
        std::vector<DynamicConsistencyMeterWidget*> meters;
        for (QWidget* widget : view.meterWidgets())
            meters.push_back(qobject_cast<DynamicConsistencyMeterWidget*>(widget));
        return meters;
    }

    // Sends a press, a move and a release at a fixed x. The release reports no button held, as the
    // left one has just gone up.
    void drag(QWidget& view, double fromY, double toY)
    {
        for (const auto& [type, y] : { std::pair { QEvent::MouseButtonPress, fromY }, { QEvent::MouseMove, toY },
                 { QEvent::MouseButtonRelease, toY } })
        {
            const QPointF at(300, y);
            QMouseEvent event(type, at, at, at, Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&view, &event);
        }
    }

    // Members are built before the constructor body runs, so demo exists before the fonts,
    // scheduler and models are installed, and it is destroyed after they are taken down.
    ManualScheduler scheduler;
    QWidget host;
    Navigator navigator;
    ListedSensors* sensors = nullptr;
    FreeHits* notes = nullptr;
    DemoRun demo;
    SheetMusicWidget::Frame frame;
};

TEST_F(SheetMusicMeters, ElevenHorizontalMetersStandAtTheStaffEndWhileASensorIsListed)
{
    auto view = makeView(1065);
    EXPECT_TRUE(view->meterWidgets().empty()) << "no input listed";

    sensors->list(SensorsType::korvanta2);
    const std::vector<DynamicConsistencyMeterWidget*> meters = metersOf(*view);
    ASSERT_EQ(meters.size(), 11u);

    // Two columns at 0.879: the meter column's left edge at 2 × 536 − 10 and its top at 73, in the card's
    // scaled canvas; each meter (x + 1) × 10 below that top.
    const double scale = view->columns().scale;
    const QRectF card = view->cardRect();
    const double left = card.left() + 12 + scale * (2 * 536 - 10);
    const double columnTop = card.top() + scale * 73;
    // Listed in the order in which the view returns its meters. Snare and ride occur twice at the
    // same height, and the second hi-hat entry, at 55, is the pedal's.
    struct Row
    {
        DrumKitItemType drum;
        double top;
        bool pedalOnly;
    };
    const Row rows[] = {
        { DrumKitItemType::crash1, 0, false },
        { DrumKitItemType::hiHat, 5, false },
        { DrumKitItemType::hiHat, 55, true },
        { DrumKitItemType::snare, 25, false },
        { DrumKitItemType::snare, 25, false },
        { DrumKitItemType::kick, 45, false },
        { DrumKitItemType::hiTom, 15, false },
        { DrumKitItemType::lowTom, 20, false },
        { DrumKitItemType::lowFloorTom, 35, false },
        { DrumKitItemType::ride, 10, false },
        { DrumKitItemType::ride, 10, false },
    };
    for (size_t k = 0; k < meters.size(); ++k)
    {
        SCOPED_TRACE(k);
        ASSERT_NE(meters[k], nullptr) << "a real meter, not a stand-in";
        const auto& options = meters[k]->meterOptions();
        EXPECT_EQ(options.drumType, rows[k].drum);
        EXPECT_EQ(options.axis, Qt::Horizontal);
        // Comparing with a filled optional also requires the option to be set: an unset one would
        // not equal false.
        EXPECT_EQ(options.pedalHiHatOnly, std::optional<bool>(rows[k].pedalOnly));
        EXPECT_FALSE(options.ignoreFreeHits);
        // Widgets stand on whole pixels while the scaled position is a fraction, hence the
        // tolerance of 1.
        EXPECT_NEAR(meters[k]->x(), left, 1);
        EXPECT_NEAR(meters[k]->y(), columnTop + scale * rows[k].top, 1);
        // 20 × 2 scaled with the notation.
        EXPECT_EQ(meters[k]->width(), 18);
        EXPECT_EQ(meters[k]->height(), 2);
        // The view is never shown, so isVisible would be false; this asks whether the meter would
        // appear along with the view.
        EXPECT_TRUE(meters[k]->isVisibleTo(view.get()));
    }

    // A flash on every meter, for looking at them beside the staff.
    for (size_t k = 0; k < meters.size(); ++k)
        meters[k]->triggerAnimation(int(40 + 8 * k), k % 3 == 0 ? 0.3 : 0.9);
    QImage shot(view->size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(QColor(0x30, 0x30, 0x30));
    view->render(&shot);
    shot.save(screenshotPath(QStringLiteral("sheet_music_meters")));
    // A point inside the 18 × 2 bar of the kick meter. Its index 5 is no multiple of 3, so it was
    // triggered with 0.9, the value that must give green.
    const QPoint kickBar = meters[5]->geometry().topLeft() + QPoint(2, 1);
    EXPECT_EQ(shot.pixelColor(kickBar).green() > shot.pixelColor(kickBar).red(), true) << "a consistent hit is green";

    sensors->list(std::nullopt);
    EXPECT_TRUE(view->meterWidgets().empty()) << "the input went away";
}

TEST_F(SheetMusicMeters, FreeHitsFlashOnlyWhileTheViewShowsThePlayedRow)
{
    // Listed before the view is built, so the meters are there from the start.
    sensors->list(SensorsType::korvanta1);
    // The run is paused so that the drag offset lasts; the end of the test shows that playing
    // resets it.
    demo.playback.pausePressed();
    frame = { .songTime = 0.5, .countdownNumber = std::nullopt, .clockRunning = false };
    auto view = makeView(700);
    // Index 4 is the second snare entry in the order checked by the test above. The pointer is
    // kept through the drags and the rebuild, so the view must keep its meters alive.
    DynamicConsistencyMeterWidget* snare = metersOf(*view)[4];
    ASSERT_NE(snare, nullptr);

    notes->play(38);
    EXPECT_EQ(snare->rebuildCount(), 1) << "a free hit flashes the snare meter";

    // Moves the view by 150 upwards, enough to leave the played row.
    drag(*view, 500, 350);
    ASSERT_NE(view->dragOffset(), 0);
    EXPECT_TRUE(snare->meterOptions().ignoreFreeHits);
    notes->play(38);
    // The count stays at 1, so the hit was ignored and not merely drawn later.
    EXPECT_EQ(snare->rebuildCount(), 1) << "dragged to another row";

    // The same distance back brings the offset to exactly 0.
    drag(*view, 350, 500);
    ASSERT_EQ(view->painterInputs().dragOffset, 0);
    EXPECT_FALSE(snare->meterOptions().ignoreFreeHits);
    notes->play(38);
    EXPECT_EQ(snare->rebuildCount(), 2) << "back on the played row";

    // A reset of the drag (the run plays again) lifts the filter too.
    drag(*view, 500, 350);
    ASSERT_TRUE(snare->meterOptions().ignoreFreeHits);
    // Playback and frame are both switched to running, and rebuild makes the view read them. No
    // drag back is needed this time.
    demo.playback.startPlaying();
    frame.clockRunning = true;
    view->rebuild();
    EXPECT_FALSE(snare->meterOptions().ignoreFreeHits);
}

} // namespace
