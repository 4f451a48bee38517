/*
 * Moves a run between counting in, playing and paused, telling the engine through the sender and
 * listeners through changed(). Play only begins a count-in; startPlaying later tells the engine to
 * play. A position report at or past the song's total pauses the transport, then either marks a
 * performance run finished or rewinds the song. The sidebar flag and the scrubber thumb live here
 * too, independent of the transport.
 */
#include "PlaybackModel.h"

#include "DurationModel.h"
#include "GuidedPracticeModel.h"
#include "PlayAlongModel.h"
#include "services/TambrixInteropSender.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"
#include "utils/images/ImageLoader.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"

#include <QPointer>
#include <QWidget>

#include <chrono>

using namespace std::chrono_literals;

PlaybackModel::PlaybackModel(PlayAlongMode mode, Dependencies dependencies)
    : runMode(mode)
    , settings(dependencies.settings != nullptr ? *dependencies.settings : SettingsStore::instance())
    , sender(dependencies.sender)
    , scheduler(dependencies.scheduler != nullptr ? *dependencies.scheduler : Scheduler::shared())
    , closeTopPage(std::move(dependencies.closeTopPage))
    , sidebar(settings.getBool(sidebarHiddenKey).value_or(false))
{
}

void PlaybackModel::playPressed(PlayAlongTarget& target, double position)
{
    if (auto* run = qobject_cast<PlayAlongModel*>(&target))
        run->resetNotes(position);
    type = PlaybackType::countdown;
    loopSelection = false;
    emit changed();
    sender().resumedSong();
}

void PlaybackModel::pausePressed()
{
    type = PlaybackType::paused;
    sender().pauseSong();
    emit changed();
    sender().pausedSong();
}

// Needs the concrete duration and run models; with other targets the press does nothing. A
// count-in counts as running, so a press during it pauses.
void PlaybackModel::togglePressed(DurationTarget& position, PlayAlongTarget& target)
{
    auto* durationModel = qobject_cast<DurationModel*>(&position);
    auto* runModel = qobject_cast<PlayAlongModel*>(&target);
    if (durationModel == nullptr || runModel == nullptr)
        return;
    DurationModel& duration = *durationModel;
    PlayAlongModel& run = *runModel;
    const bool running = type == PlaybackType::countdown || type == PlaybackType::playing;
    if (run.mode() == PlayAlongMode::tutorial || run.guidedPractice() != nullptr)
    {
        // Pausing and resuming both pass through here: progress goes to the loop start, or to 0
        // without a loop, and `running` is captured before pausePressed changes the type.
        run.setPauseDialogDue(true);
        duration.updateProgress(duration.loopStart().value_or(0.0));
        run.resetScore();
        run.clearLoopPassHits();
        run.setResumeAfterDialog(running);
    }
    if (running)
    {
        pausePressed();
        duration.pausePressed(run);
        return;
    }
    playPressed(run, duration.currentTime());
    if (runMode != PlayAlongMode::performance)
        return;
    if (closeTopPage)
        closeTopPage();
    else if (Navigator* root = NavigatorKeys::applicationKey())
        root->pop();
}

void PlaybackModel::loopPressed()
{
    loopSelection = !loopSelection;
    emit changed();
}

void PlaybackModel::startPlaying()
{
    type = PlaybackType::playing;
    sender().playSong();
    emit changed();
}

// Emits no changed(). The engine is told to pause only when it was playing, so leaving during a
// count-in sends nothing.
void PlaybackModel::reset()
{
    atSongEnd = false;
    const bool wasPlaying = type == PlaybackType::playing;
    type = PlaybackType::paused;
    if (wasPlaying)
        sender().pauseSong();
}

void PlaybackModel::toggleSidebar()
{
    if (animating)
        return;
    sidebar = !sidebar;
    settings.setBool(sidebarHiddenKey, sidebar);
    emit changed();
}

void PlaybackModel::timeUpdated(const SongTimes& times)
{
    // With a total of 180, a report of 179.9 is ignored and 180 ends the song.
    if (!DurationModel::isValidReport(times) || times.position < times.total)
        return;
    type = PlaybackType::paused;
    sender().pauseSong();
    if (runMode == PlayAlongMode::performance)
    {
        atSongEnd = true;
        emit changed();
        return;
    }
    // Outside a performance run, listeners hear of the pause only together with the rewind, 50 ms
    // later.
    scheduler.schedule(50ms, this, [this] {
        sender().setSongPosition(0);
        emit changed();
    });
}

QCoro::Task<> PlaybackModel::setupImage(QWidget* context)
{
    const double ratio = context != nullptr ? context->devicePixelRatioF() : 1.0;
    // The bounds are exclusive: a ratio of 1.5 gives 1, 2.5 gives 2 and 3.0 gives 3.
    const int wanted = ratio > 2.5 ? 3 : ratio > 1.5 ? 2 : 1;
    if (scale == wanted)
        co_return;
    // Stored before the await, so a second call for the same scale returns at once while the image
    // loads. The QPointer covers the model being destroyed during the suspension.
    scale = wanted;
    QPointer<PlaybackModel> self(this);
    const QImage image = co_await ImageLoader::loadImage(context, QStringLiteral("learn"), QStringLiteral("slider-thumb.png"));
    if (self)
        thumb = image;
}
