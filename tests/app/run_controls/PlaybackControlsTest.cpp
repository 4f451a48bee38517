/*
 * Checks the row of controls under a run: when it opens and collapses, which sheets its buttons
 * open, and what closing the run does. Each test makes a run, lets makeControls put the row on the
 * navigator, changes playback or clicks a button, and steps time before it measures the height.
 * Clicks that open a sheet are checked through the navigator's current route.
 */
#include "ControlsFixture.h"

#include "models/provider/GuidedPracticeModel.h"
#include "utils/navigation/ModalBottomSheetRoute.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/playalong/MetronomeSettingsWidget.h"
#include "widgets/playalong/PlaybackControls.h"
#include "widgets/playalong/VolumeSettingsPopup.h"
#include "utils/images/AssetPath.h"

#include <QPixmapCache>

class PlaybackControlsTest : public ControlsFixture
{
protected:
    // Needs a run from createRun, whose models it passes on. It pushes two pages, a blank one and
    // the one with the controls, and a test that loops has to take them off again.
    PlaybackControls* makeControls()
    {
        PlaybackControls::Dependencies deps;
        // The callbacks read the fixture's members when they are called, so a change to verified
        // counts even after the controls are built.
        deps.verifiedUser = [this] { return verified; };
        deps.mixer = [this] { return mixer.get(); };
        deps.endTracking = [this](std::vector<NoteHit> hits) { uploads.push_back(int(hits.size())); };
        auto* page = new QWidget;
        auto* controls = new PlaybackControls({ run.get(), playback.get(), duration.get() }, deps, page);
        controls->resize(600, controls->height());
        // The run page's own page below, so closing the run has a page to pop.
        root->push(TambrixNavigator::makeRoute(new QWidget, PushOptions { .animated = false }));
        show(page);
        return controls;
    }

    bool verified = false;
    // One entry for each call that ends tracking, holding the number of hits it was given.
    std::vector<int> uploads;
};

TEST_F(PlaybackControlsTest, AFreePracticeRowOpensWhilePausedAndCollapsesWhilePlaying)
{
    createRun(PlayAlongMode::practice);
    PlaybackControls* controls = makeControls();
    playback->reset();
    emit playback->changed();
    step(320);
    EXPECT_EQ(controls->height(), 94);
    EXPECT_TRUE(controls->row()->isVisible());
    screenshot(*controls, "playback-controls.png");
    playback->playPressed(*run, 0);
    // The first 150 ms catch the row between its two heights; with the next 170 it has had 320 ms
    // and is closed. Closed means a height of 1 here, whereas a run that is offered no row has 0.
    step(150);
    EXPECT_GT(controls->height(), 1);
    EXPECT_LT(controls->height(), 94);
    step(170);
    EXPECT_EQ(controls->height(), 1);

    // The loop button shows the loop that runs.
    EXPECT_EQ(controls->loopButton()->assetPath(), "assets/images/learn/loop-button.png");
    run->changeMidiSection(run->getMidiSections().front());
    EXPECT_EQ(controls->loopButton()->assetPath(), "assets/images/learn/selected-loop-button.png");
}

TEST_F(PlaybackControlsTest, PerformanceAndGuidedRunsShowNoRow)
{
    for (const bool guided : { false, true })
    {
        createRun(guided ? PlayAlongMode::practice : PlayAlongMode::performance);
        if (guided)
        {
            ChapterLoop loop;
            loop.note = 4;
            loop.velocity = 100;
            run->setGuidedPractice(GuidedPracticeModel::createModel({ loop }, false, GuidedPracticeOptions {}, 1, 0));
        }
        PlaybackControls* controls = makeControls();
        playback->reset();
        emit playback->changed();
        step(320);
        EXPECT_EQ(controls->height(), 0);
        EXPECT_FALSE(controls->offered());
        // The controls keep plain pointers to this pass's run, so their page is popped before the
        // next pass creates another.
        root->pop();
        step(400);
    }
}

TEST_F(PlaybackControlsTest, TheButtonsOpenTheSheetsAndPlayCountsIn)
{
    createRun(PlayAlongMode::practice);
    PlaybackControls* controls = makeControls();
    controls->findChild<ImageButton*>("metronomeButton")->click();
    step(300);
    // The cast gives null when the top route is not a bottom sheet; the type of its content then
    // tells which sheet was opened.
    auto* sheet = qobject_cast<ModalBottomSheetRoute*>(root->current());
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(qobject_cast<MetronomeSettingsWidget*>(sheet->content()), nullptr);
    root->pop();
    step(300);
    controls->findChild<ImageButton*>("volumeButton")->click();
    step(300);
    sheet = qobject_cast<ModalBottomSheetRoute*>(root->current());
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(qobject_cast<VolumeSettingsPopup*>(sheet->content()), nullptr);
    root->pop();
    step(300);

    duration->updateProgress(6);
    controls->findChild<ImageButton*>("playButton")->click();
    // Play doesn't start the song at once but counts in first.
    EXPECT_EQ(playback->playbackType(), PlaybackType::countdown);
}

TEST_F(PlaybackControlsTest, ClosingTheRunEndsTrackingOnlyForAVerifiedUserAndClosesThePage)
{
    for (const bool isVerified : { false, true })
    {
        SCOPED_TRACE(isVerified);
        uploads.clear();
        verified = isVerified;
        createRun(PlayAlongMode::practice);
        PlaybackControls* controls = makeControls();
        // Taken after both pages were pushed, so one less means that the controls' page is gone
        // and the blank one is on top. That one is popped at the end of the pass.
        const int depth = root->depth();
        // A single hit, so a verified user's upload is recorded as { 1 }. For an unverified user
        // the list stays empty, which shows that tracking was not ended at all.
        run->addPerfectHit(run->midiNotes()[3], nullptr);
        duration->updateProgress(6);
        controls->findChild<ImageButton*>("closeButton")->click();
        EXPECT_EQ(uploads, isVerified ? std::vector<int> { 1 } : std::vector<int> {});
        EXPECT_TRUE(run->noteHits().empty()) << "the run starts over";
        EXPECT_EQ(duration->currentTime(), 0);
        EXPECT_EQ(playback->playbackType(), PlaybackType::paused);
        EXPECT_EQ(root->depth(), depth - 1);
        step(400);
        root->pop();
        step(400);
    }
}

TEST_F(PlaybackControlsTest, SettingUpTheRowDecodesItsPicturesAhead)
{
    createRun(PlayAlongMode::practice);
    // The pixmap cache is shared by the whole application. Emptied here, it can't pass off
    // pictures left by an earlier test as loaded by this row.
    QPixmapCache::clear();
    PlaybackControls* controls = makeControls();
    ASSERT_EQ(PlaybackControls::preloadedImages().size(), 5);
    for (const QString& image : PlaybackControls::preloadedImages())
    {
        QPixmap cached;
        // The cache key is the path of the variant for the controls' pixel ratio, not the plain
        // asset path.
        EXPECT_TRUE(QPixmapCache::find(AssetPath::densityVariant(image, controls->devicePixelRatioF()), &cached)) << image.toStdString();
        EXPECT_FALSE(cached.isNull()) << image.toStdString();
    }
}
