/*
 * Fetches a sample, hands it to the engine and moves the shared model along with it. tap() starts
 * or stops, start() completes a tap after the delay, and cardClosed() ends a waiting start or a
 * playing sample. A fetch still under way notices the closed card by itself when it resumes,
 * because card and model are checked again after each wait.
 */
#include "SamplePreview.h"

#include "AppLocalizations.h"
#include "ProtectedStep.h"
#include "models/provider/SampleModel.h"
#include "services/TambrixInteropSender.h"
#include "utils/AppLocalization.h"
#include "utils/Scheduler.h"
#include "utils/images/AssetPath.h"
#include "widgets/TambrixToast.h"

#include <QFile>

SamplePreview::SamplePreview(QWidget* card, SampleModel& model, TambrixInteropSender& sender, Fetch fetch)
    : QObject(card), card(card), model(&model), sender(sender), fetch(std::move(fetch))
{
}

bool SamplePreview::cardShown() const { return ProtectedStep::isShown(card); }

std::optional<QByteArray> SamplePreview::readAsset(const QString& assetPath)
{
    QFile file(AssetPath::resource(assetPath));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QCoro::Task<> SamplePreview::tap()
{
    if (model.isNull() || model->loadingIndex().has_value())
        co_return; // a sample is on its way: a second tap does nothing
    if (model->playingIndex().has_value())
    {
        sender.stopSong();
        model->endPlaying(true);
        co_return;
    }
    model->startLoading(0);
    QPointer<SamplePreview> self(this);
    const std::optional<QByteArray> sample = co_await fetch();
    // This object may have been deleted together with its card during the fetch, so the local
    // guard is tested before any member is read.
    if (!self || self->model.isNull())
        co_return;
    if (!sample || sample->size() < minimumBytes)
    {
        model->endPlaying(false);
        if (cardShown())
            TambrixToast::showToast(card, AppLocalization::instance().downloadSampleError());
        co_return;
    }
    // A missing loading index means that something else ended the loading meanwhile; the engine
    // then receives nothing.
    if (!cardShown() || !model->loadingIndex().has_value())
    {
        // The card closed while the sample was fetched.
        if (model->loadingIndex().has_value())
            model->endPlaying(false);
        co_return;
    }
    sender.sendMusicFiles(std::nullopt, *sample, true);
    sender.setVolume(2, 0.0); // the metronome stays silent during a preview
    pendingStart = Scheduler::shared().schedule(std::chrono::milliseconds(startDelayMs), this, [this] {
        // Cleared first, so that cardClosed() no longer takes this start for a waiting one.
        pendingStart.reset();
        start();
    });
}

void SamplePreview::start()
{
    if (model.isNull() || !model->loadingIndex().has_value())
        return;
    if (!cardShown())
    {
        model->endPlaying(false);
        return;
    }
    sender.playSong();
    model->startPlaying(0);
}

void SamplePreview::cardClosed()
{
    // The engine has the sample but was not told to play it, so only the model is set back.
    if (pendingStart)
    {
        Scheduler::shared().cancel(*pendingStart);
        pendingStart.reset();
        if (!model.isNull())
            model->endPlaying(false);
        return;
    }
    if (!model.isNull() && model->playingIndex().has_value())
    {
        sender.stopSong();
        model->endPlaying(false);
    }
}
