/*
 * Turns the milestones of a run's start into one fraction, and each change of it emits changed.
 * The fixed steps set absolute values, while songDownloaded adds to the current one, so it relies
 * on drumKitSet and setFileCount having come first. The progress inside the current file is held
 * apart and only joined in when the text is made.
 */
#include "SongLoadingModel.h"

#include "LocalizationScope.h"
#include "utils/LocaleFormats.h"
#include "utils/Scheduler.h"

#include <chrono>
#include <cmath>

using namespace std::chrono_literals;

SongLoadingModel::SongLoadingModel(Scheduler* given)
    : scheduler(given != nullptr ? *given : Scheduler::shared())
{
}

void SongLoadingModel::startHighwayLoading() { setLoading(0.0); }

void SongLoadingModel::fetchedChapterDifficulty() { setLoading(0.1); }

void SongLoadingModel::drumKitSet() { setLoading(0.2); }

void SongLoadingModel::songDownloaded()
{
    // The finished file now counts with its full share; keeping its partial progress would count
    // it twice in progressText.
    download.reset();
    // A start that never set the file count adds nothing rather than dividing by zero.
    const double share = files > 0 ? 0.6 / files : 0.0;
    // With 3 files each adds 0.2, so 0.2 after the drum kit grows to 0.4, 0.6 and 0.8 before
    // songLoaded sets 0.95.
    setLoading(loading.value_or(0.0) + share);
}

void SongLoadingModel::songLoaded() { setLoading(0.95); }

void SongLoadingModel::songStarted()
{
    setLoading(1.0);
    scheduler.schedule(1s, this, [this] {
        // A new start within the second has set another value, which must stay. The exact
        // comparison works because 1.0 is stored as a literal, not computed.
        if (loading && *loading == 1.0)
            setLoading(std::nullopt);
    });
}

void SongLoadingModel::resetLoading()
{
    download.reset();
    setLoading(std::nullopt);
}

void SongLoadingModel::songEnded() { setLoading(std::nullopt); }

void SongLoadingModel::updateDownloadProgress(double fraction)
{
    download = fraction;
    emit changed();
}

QString SongLoadingModel::getHighwayLoadingProgressString(const QWidget* context) const
{
    const LocalizationScope* scope = context != nullptr ? LocalizationScope::of(context) : nullptr;
    return progressText(scope != nullptr ? scope->locale() : QLocale());
}

QString SongLoadingModel::progressText(const QLocale& locale) const
{
    double value = loading.value_or(0.0);
    // With 3 files, progress 0.2 and half a file downloaded, this gives 0.2 + 0.5 * 0.6 / 3 = 0.3,
    // shown as 30 percent. Without a file count the text shows 0 instead of dividing by zero.
    if (download)
        value = files == 0 ? 0.0 : value + *download * 0.6 / files;
    value = std::round(value * 100) / 100;
    return LocaleFormats::percent(value, locale);
}

void SongLoadingModel::setLoading(std::optional<double> value)
{
    loading = value;
    emit changed();
}
