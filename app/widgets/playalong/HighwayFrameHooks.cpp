/*
 * Builds the side panel's replaceable pieces from a single shared set of functions. Each static
 * maker forwards to the function currently in that set, so replacing one takes effect from the
 * next call. The default transport pieces look up the current run page whenever they are made and
 * come back null without one, while the two popups are built either way.
 */
#include "HighwayFrameHooks.h"

#include "models/provider/PlaybackModel.h"
#include "models/provider/SharedModels.h"
#include "models/provider/VolumeModel.h"
#include "screens/playalong/PlayAlongScreen.h"
#include "widgets/dialogs/PauseDialog.h"
#include "widgets/dialogs/SensorDisconnectedDialog.h"
#include "widgets/playalong/PauseButton.h"
#include "widgets/playalong/PlaybackControls.h"
#include "widgets/scrubber/SongScrubberWidget.h"


namespace {

// The run page being built: the side panel's pieces follow its models.
ScrubberModels runPage()
{
    // The pointers lead into the page's own models, so they are valid only as long as that page
    // lives. Callers test the run pointer to tell whether there is a page.
    PlayAlongScreen* page = PlayAlongScreen::playAlongKey();
    if (page == nullptr)
        return {};
    return { &page->playAlongModel(), &page->playbackModel(), &page->durationModel() };
}

HighwayFrameHooks defaults()
{
    HighwayFrameHooks hooks;
    hooks.pauseDialog = [](PauseDialogType type, HighwayFrameHooks::PauseActions actions) -> QWidget* {
        return new PauseDialog(type, std::move(actions), SharedModels::find<VolumeModel>());
    };
    hooks.sensorDisconnectedDialog = [](HighwayFrameHooks::DisconnectActions actions) -> QWidget* {
        // The popup follows the transport of the run page it interrupts.
        PlayAlongScreen* page = PlayAlongScreen::playAlongKey();
        return new SensorDisconnectedDialog(std::move(actions), page != nullptr ? &page->playbackModel() : nullptr);
    };
    hooks.pauseButton = [](bool big) -> QWidget* {
        const ScrubberModels run = runPage();
        return run.run != nullptr ? new PauseButton(true, big, { run.run, run.playback, run.duration }) : nullptr;
    };
    hooks.songScrubber = []() -> QWidget* {
        const ScrubberModels run = runPage();
        return run.run != nullptr ? new SongScrubberWidget(run) : nullptr;
    };
    hooks.playbackControls = []() -> QWidget* {
        const ScrubberModels run = runPage();
        return run.run != nullptr ? new PlaybackControls({ run.run, run.playback, run.duration }) : nullptr;
    };
    return hooks;
}

} // namespace

HighwayFrameHooks& HighwayFrameHooks::shared()
{
    // Built on first use and handed out by reference, so callers change the one set in place.
    static HighwayFrameHooks hooks = defaults();
    return hooks;
}

// Replaces the whole set, which also empties showConnectionScreen, as the defaults do not fill it.
void HighwayFrameHooks::reset() { shared() = defaults(); }

QWidget* HighwayFrameHooks::makePauseDialog(PauseDialogType type, PauseActions actions)
{
    // Whoever replaces this function must leave a callable one, since it is called without a
    // check.
    return shared().pauseDialog(type, std::move(actions));
}

QWidget* HighwayFrameHooks::makeSensorDisconnectedDialog(DisconnectActions actions)
{
    return shared().sensorDisconnectedDialog(std::move(actions));
}

QWidget* HighwayFrameHooks::makePauseButton(bool big)
{
    return shared().pauseButton(big);
}

QWidget* HighwayFrameHooks::makePlaybackControls()
{
    return shared().playbackControls();
}

QWidget* HighwayFrameHooks::makeSongScrubber()
{
    return shared().songScrubber();
}
