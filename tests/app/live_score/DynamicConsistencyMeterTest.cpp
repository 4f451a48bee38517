/*
 * Checks the meter that flashes a bar for a drum hit: which notes belong to its lane, how the bar
 * shrinks and fades, and which source of hits it follows. A fake notes model supplies the free
 * hits, while hits of the run come through the fixture's judge(). Either way the bar's length
 * follows the velocity. Animation time moves only through step(), which advances the shared
 * scheduler, so the checks hold to the millisecond and depend on the order of the steps.
 */
#include "LiveScoreFixture.h"

#include "models/provider/NotesTarget.h"
#include "models/run/DrumLanes.h"
#include "widgets/playalong/DynamicConsistencyMeterWidget.h"

#include <QVBoxLayout>

namespace {

// The latest free hit as the notes model reports it.
class FakeNotes : public NotesTarget
{
public:
    std::optional<Note> latest;
    void play(int note, std::optional<double> velocity = 100)
    {
        // The running count goes into the note's last field, so two plays of the same key with the
        // same velocity still differ. Emitting changed() without play() leaves the note as it was,
        // which is how a notification without a new hit is imitated.
        latest = Note { QStringLiteral("Kit"), note, velocity, double(++count) };
        emit changed();
    }
    void handleNoteOn(const Note&) override {}
    void playNoteManually(double, int) override {}
    std::optional<Note> latestNote() const override { return latest; }
    const QSet<QString>& pressedKeys() const override { return keys; }
    void addPressedKey(const QString&) override {}
    void removePressedKey(const QString&) override {}
    // Returning a reference needs a real object, and there is none here. Throwing makes a test
    // fail visibly if the meter ever asks for it.
    ActivityTrackingHandler& activityTrackingHandler() override { throw std::logic_error("not used"); }

private:
    QSet<QString> keys;
    int count = 0;
};

TEST(MeterLaneTest, HiHatFilterAndLaneTable)
{
    struct Case
    {
        int note;
        int meterLane;
        std::optional<bool> pedalOnly;
        bool shown;
    };
    // On lane 1 a filter of true lets only the pedal note 44 through, false lets 46 through but
    // not 44, and no filter accepts them all. Note 38 belongs to lane 2, so asking for lane 3
    // hides it.
    const Case cases[] = {
        { 44, 1, true, true },
        { 42, 1, true, false },
        { 44, 1, false, false },
        { 46, 1, false, true },
        { 42, 1, std::nullopt, true },
        { 44, 1, std::nullopt, true },
        { 46, 1, std::nullopt, true },
        { 146, 1, std::nullopt, true },
        { 49, 0, std::nullopt, true },
        { 57, 0, std::nullopt, true },
        { 57, 0, true, true }, // the filter touches only the hi-hat lane
        { 38, 2, std::nullopt, true },
        { 38, 3, std::nullopt, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DynamicConsistencyMeterWidget::inLane(DrumLanes::lane(c.note), c.note, c.meterLane, c.pedalOnly), c.shown)
            << c.note << " on lane " << c.meterLane;
}

class MeterTest : public LiveScoreFixture
{
protected:
    DynamicConsistencyMeterWidget& meter(DrumKitItemType drum, std::optional<bool> pedalOnly = std::nullopt,
        bool ignoreFree = false, Qt::Orientation axis = Qt::Vertical)
    {
        // A test that needs the run paused or playing creates it first and sets that state. This
        // call then leaves the run alone instead of replacing it.
        if (!run)
            createRun(PlayAlongMode::practice);
        // The window is reused because windowIn() deletes the previous one together with its
        // children, which would destroy the meters a test has already built.
        QWidget& host = window != nullptr ? *window : windowIn();
        auto* widget = new DynamicConsistencyMeterWidget({ drum, axis, pedalOnly, ignoreFree },
            { run.get(), &notes, playback.get(), &scheduler }, &host);
        host.show();
        return *widget;
    }

    FakeNotes notes;
};

TEST_F(MeterTest, FlashShrinksFromTwentyMillisecondsAndFadesFromSevenHundredSeventy)
{
    DynamicConsistencyMeterWidget& snare = meter(DrumKitItemType::snare);
    EXPECT_EQ(snare.size(), QSize(2, 20));
    EXPECT_DOUBLE_EQ(snare.opacity(), 0);

    snare.triggerAnimation(127, 0.9);
    EXPECT_DOUBLE_EQ(snare.barLength(), 20);
    EXPECT_DOUBLE_EQ(snare.opacity(), 1);
    EXPECT_EQ(snare.barColor(), DynamicConsistencyMeterWidget::consistentColor);
    // The steps add up to the whole cycle: shrinking starts at 20 ms and takes 750 ms, so the bar
    // is half gone at 395 ms and empty at 770 ms. The fade takes another 750 ms and ends at 1520
    // ms.
    step(19);
    EXPECT_FALSE(snare.shrinkAnimated());
    EXPECT_DOUBLE_EQ(snare.barLength(), 20);
    step(1);
    EXPECT_TRUE(snare.shrinkAnimated());
    step(375);
    EXPECT_NEAR(snare.barLength(), 10, 0.5);
    EXPECT_DOUBLE_EQ(snare.opacity(), 1);
    step(375);
    EXPECT_DOUBLE_EQ(snare.barLength(), 0);
    EXPECT_TRUE(snare.fadeAnimated());
    step(375);
    EXPECT_NEAR(snare.opacity(), 0.5, 0.03);
    step(375);
    EXPECT_DOUBLE_EQ(snare.opacity(), 0);
}

TEST_F(MeterTest, ASecondHitRestartsTheCycle)
{
    DynamicConsistencyMeterWidget& snare = meter(DrumKitItemType::snare);
    snare.triggerAnimation(64, 0.5);
    EXPECT_EQ(snare.barColor(), DynamicConsistencyMeterWidget::inconsistentColor) << "exactly one half is red";
    EXPECT_NEAR(snare.barLength(), 64 / 127.0 * 20, 1e-9);
    step(100);
    // This hit comes 100 ms after the first, so each later time has to count from here. Had the
    // first cycle gone on, its fade would start at 770 ms, which is 670 ms after this hit.
    snare.triggerAnimation(0, 1);
    EXPECT_DOUBLE_EQ(snare.barLength(), 0) << "velocity 0: no bar, the track still shows";
    EXPECT_DOUBLE_EQ(snare.opacity(), 1);
    step(700); // 800 ms after the first hit: its fade would have begun
    EXPECT_FALSE(snare.fadeAnimated());
    EXPECT_DOUBLE_EQ(snare.opacity(), 1);
    step(70 + 750);
    EXPECT_DOUBLE_EQ(snare.opacity(), 0) << "gone 1520 ms after the second hit";
}

TEST_F(MeterTest, FreeHitsMoveOnlyTheMeterOfTheirLane)
{
    createRun(PlayAlongMode::practice);
    // Free hits are shown while the run is not playing; the test below checks that they are
    // ignored during playing.
    playback->pausePressed();
    DynamicConsistencyMeterWidget& pedal = meter(DrumKitItemType::hiHat, true);
    DynamicConsistencyMeterWidget& sticks = meter(DrumKitItemType::hiHat, false);
    DynamicConsistencyMeterWidget& crash = meter(DrumKitItemType::crash1);
    DynamicConsistencyMeterWidget& ignoring = meter(DrumKitItemType::crash1, std::nullopt, true);

    notes.play(44, 110);
    EXPECT_EQ(pedal.rebuildCount(), 1);
    EXPECT_EQ(sticks.rebuildCount(), 0);
    EXPECT_NEAR(pedal.barLength(), 110 / 127.0 * 20, 1e-9);

    notes.play(57, std::nullopt);
    EXPECT_EQ(crash.rebuildCount(), 1);
    EXPECT_NEAR(crash.barLength(), 90 / 127.0 * 20, 1e-9) << "a free note without a velocity shows 90";
    EXPECT_EQ(ignoring.rebuildCount(), 0);
    EXPECT_EQ(pedal.rebuildCount(), 1);

    // The same note again (a notification without a new hit) changes nothing.
    emit notes.changed();
    EXPECT_EQ(crash.rebuildCount(), 1);
}

TEST_F(MeterTest, WhilePlayingTheNewestJudgedHitOfTheLaneFlashesIt)
{
    createRun(PlayAlongMode::practice);
    // Pressing play alone is not relied on to reach the playing state: startPlaying() follows, and
    // the assertion stops the test if the state is still another one.
    playback->playPressed(*run, 0);
    playback->startPlaying();
    ASSERT_EQ(playback->playbackType(), PlaybackType::playing);
    DynamicConsistencyMeterWidget& snare = meter(DrumKitItemType::snare);
    DynamicConsistencyMeterWidget& kick = meter(DrumKitItemType::kick);

    judge(38, 0.5, 100);
    EXPECT_EQ(snare.rebuildCount(), 1);
    EXPECT_EQ(kick.rebuildCount(), 0);
    EXPECT_NEAR(snare.barLength(), 100 / 127.0 * 20, 1e-9);
    ASSERT_TRUE(run->noteHits().back().dynamicConsistency.has_value());
    EXPECT_DOUBLE_EQ(snare.consistency(), *run->noteHits().back().dynamicConsistency);

    // Free notes are not shown while the run plays.
    notes.play(38);
    EXPECT_EQ(snare.rebuildCount(), 1);
}

TEST_F(MeterTest, HorizontalMeterGrowsFromItsLeftEnd)
{
    DynamicConsistencyMeterWidget& snare = meter(DrumKitItemType::snare, std::nullopt, false, Qt::Horizontal);
    EXPECT_EQ(snare.size(), QSize(20, 2));
    snare.triggerAnimation(64, 0.9);
    // Velocity 64 gives a bar of 64 / 127 * 20, about 10 of the 20 pixels. Column 2 therefore lies
    // inside the bar and column 17 on the bare track.
    const QImage shot = snare.grab().toImage();
    QDir().mkpath(QStringLiteral("artefacts"));
    shot.scaled(shot.size() * 12).save(QStringLiteral("artefacts/meter-horizontal-x12.png"));
    EXPECT_GT(shot.pixelColor(2, 1).green(), shot.pixelColor(2, 1).red()) << "green bar at the left";
    EXPECT_GT(shot.pixelColor(17, 1).red(), 200) << "the pale track at the right";
}

} // namespace
