/*
 * Checks the volume and tempo sheets against the mixer and the run behind them. Tests move a strip
 * or choose a tempo and read the model, or change the model and read the sheet, so both directions
 * are covered. A strip's full position stands for a stored level of 0.5, so positions are twice
 * the levels.
 */
#include "ControlsFixture.h"

#include "widgets/elements/ImageButton.h"
#include "widgets/elements/TambrixSlider.h"
#include "widgets/playalong/MetronomeSettingsWidget.h"
#include "widgets/playalong/VolumeRowWidget.h"
#include "widgets/playalong/VolumeSettingsPopup.h"
#include "widgets/playalong/VolumeSettingsWidget.h"

#include <QLabel>

class SettingsSheetsTest : public ControlsFixture
{
protected:
    // Strips come in the order metronome, drums, guide, instruments, vocals, from 0 to 4. The
    // index is not checked here.
    VolumeRowWidget& strip(VolumeSettingsPopup& sheet, int index) { return *sheet.mixerStrips()->rows()[size_t(index)]; }
};

TEST_F(SettingsSheetsTest, TheDefaultMixerShowsFullStripsAndAMutedGuide)
{
    auto* sheet = show(new VolumeSettingsPopup(mixer.get()));
    const struct
    {
        const char* channel;
        const char* level;
        double position;
    } expected[] = { { "metronome", "100%", 1 }, { "drums", "100%", 1 }, { "guide", "0%", 0 },
        { "instruments", "100%", 1 }, { "vocals", "100%", 1 } };
    // Asserted before the loop, because strip() would read past the end of a shorter list.
    ASSERT_EQ(sheet->mixerStrips()->rows().size(), 5u);
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(expected[i].channel);
        EXPECT_EQ(strip(*sheet, i).levelLabel()->text(), expected[i].level);
        EXPECT_DOUBLE_EQ(strip(*sheet, i).slider()->value(), expected[i].position);
    }
    EXPECT_EQ(strip(*sheet, 2).muteButton()->assetPath(), "assets/images/learn/drums-volume-button-muted.png");
    EXPECT_EQ(strip(*sheet, 4).muteButton()->assetPath(), "assets/images/learn/vocal-volume-button.png");
    sheet->resize(600, sheet->sizeHint().height());
    screenshot(*sheet, "volume-sheet.png");

    // Moving the guide strip unmutes the guide notes and stores half the position.
    strip(*sheet, 2).slide(0.6);
    EXPECT_FALSE(mixer->drumsPlaybackMuted());
    EXPECT_DOUBLE_EQ(mixer->drumsPlaybackVolume(), 0.3);
    // The label shows the position, not the stored level: 60% for a level of 0.3.
    EXPECT_EQ(strip(*sheet, 2).levelLabel()->text(), "60%");
}

TEST_F(SettingsSheetsTest, MutingAStripAt40PercentDropsItToZeroAndUnmutingReturnsIt)
{
    auto* sheet = show(new VolumeSettingsPopup(mixer.get()));
    VolumeRowWidget& drums = strip(*sheet, 1);
    drums.slide(0.4);
    EXPECT_DOUBLE_EQ(drums.slider()->value(), 0.4);
    drums.muteButton()->click();
    EXPECT_TRUE(mixer->drumsMuted());
    // Muting moves the strip to zero but the level is kept, so the second click finds 0.4 again.
    EXPECT_DOUBLE_EQ(drums.slider()->value(), 0);
    EXPECT_EQ(drums.levelLabel()->text(), "0%");
    drums.muteButton()->click();
    EXPECT_FALSE(mixer->drumsMuted());
    EXPECT_DOUBLE_EQ(drums.slider()->value(), 0.4);
    EXPECT_EQ(drums.levelLabel()->text(), "40%");
    // A level above the strip's top fills it and says so uncapped.
    mixer->updateVolume(VolumeType::drums, 0.7);
    // 0.7 / 0.5 = 1.4: the slider stops at 1 while the label says 140%.
    EXPECT_DOUBLE_EQ(drums.slider()->value(), 1);
    EXPECT_EQ(drums.levelLabel()->text(), "140%");
}

TEST_F(SettingsSheetsTest, TheTempoSheetOffersFourTempoesAndMarksTheLearnersOne)
{
    createRun(PlayAlongMode::practice);
    run->startSendingTempos();
    run->addTempo(0, 117.4);
    run->temposSent();
    run->sendBpmTempo(117.4);
    auto* sheet = show(new MetronomeSettingsWidget(*run));
    // The labels are rounded: 117.4 * 0.9 = 105.66 reads 106, 93.92 reads 94 and 82.18 reads 82.
    const QStringList texts { "100% - 117 BPM (Original)", "90% - 106 BPM", "80% - 94 BPM", "70% - 82 BPM" };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sheet->rowText(i), texts[i]);
    EXPECT_TRUE(sheet->rowMarked(0));
    EXPECT_FALSE(sheet->rowMarked(1));
    sheet->resize(500, sheet->sizeHint().height());
    screenshot(*sheet, "tempo-sheet.png");

    sheet->choose(1);
    // The run gets the exact product, not the rounded 106 of the label.
    EXPECT_DOUBLE_EQ(run->bpm(), 117.4 * 0.9);
    EXPECT_NEAR(run->bpm(), 105.66, 1e-9);
    EXPECT_FALSE(sheet->rowMarked(0));
    EXPECT_TRUE(sheet->rowMarked(1));
    // A tempo of guided practice marks no row.
    run->sendBpmTempo(99);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(sheet->rowMarked(i));
}
