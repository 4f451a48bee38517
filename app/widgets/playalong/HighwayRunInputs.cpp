/*
 * Produces the callback that fills a highway frame's inputs, and the options for the lane icons.
 * On each call the callback first sets fallback tempo functions, then overwrites them and the
 * other inputs from the run, if there is one. Time comes from the duration model or, without it,
 * from the area's own frame. A small state shared by the callback's copies keeps the converted
 * hits and the translated label from one call to the next.
 */
#include "HighwayRunInputs.h"

#include "PlayAlongWidget.h"
#include "models/provider/AppearanceModel.h"
#include "models/provider/DurationModel.h"
#include "models/provider/GuidedPracticeModel.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/Providers.h"
#include "utils/AppLocalization.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModels.h"
#include "utils/painters/NoteHighwayGeometry.h"

#include <memory>

namespace {

// What the source keeps between frames: the hit views it refills and the catalogue texts of its language.
struct SourceState
{
    std::vector<HighwayHit> hits;
    QString language;
    QString streakLabel;
};

void fillHits(const std::vector<NoteHit>& entries, std::vector<HighwayHit>& hits)
{
    // Resizing drops hits left over from a longer list and reuses the vector's storage between
    // frames.
    hits.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const NoteHit& entry = entries[i];
        HighwayHit& hit = hits[i];
        hit.timingAccuracy = entry.timingAccuracy;
        hit.position = entry.position;
        hit.color = entry.color;
        hit.midi = entry.midi;
        hit.playedWhileStopped = entry.judgedWhilePaused;
        // A hit without an animation counts as one that has finished: value 1, not running,
        // completed.
        hit.animationValue = entry.animation ? entry.animation->value() : 1;
        hit.animationRunning = entry.animation && entry.animation->running();
        hit.animationCompleted = !entry.animation || entry.animation->completed();
    }
}

} // namespace

NoteHighwayWidget::InputsSource HighwayRunInputs::sourceFor(PlayAlongWidget& area)
{
    auto state = std::make_shared<SourceState>();
    // The callback can outlive the area. The guarded pointer then turns null and only the
    // fallbacks below are set.
    QPointer<PlayAlongWidget> guard(&area);
    return [guard, state](NoteHighwayInputs& inputs) {
        // The two fallbacks agree with each other: 120 beats a minute are 2 beats a second, so 3
        // seconds give 6 beats.
        inputs.secondsToBeats = [](double t) { return t * 2; };
        inputs.getCurrentSongBpm = [](double) { return 120.0; };
        if (!guard || guard->models().run == nullptr)
            return;
        PlayAlongModel* run = guard->models().run;
        // The display time comes with the frame; the song position and the count-in step are the engine's.
        if (const DurationModel* duration = guard->models().duration)
        {
            inputs.songTime = duration->currentTime();
            inputs.countdownIndex = duration->countdownIndex();
        }
        else
        {
            const PlayAlongFrame& frame = guard->frame();
            inputs.songTime = frame.songTime;
            // Clicks count from 1 and the index from 0, so click 1 gives index 0. Without a click
            // the index stays as the caller passed it.
            if (frame.countdownClick)
                inputs.countdownIndex = *frame.countdownClick - 1;
        }
        // Both functions hold the plain run pointer, so they may be called only while the run
        // exists.
        inputs.secondsToBeats = [run](double t) { return run->secondsToBeats(t); };
        inputs.getCurrentSongBpm = [run](double t) { return run->getCurrentSongBpm(t); };
        inputs.notes = run->midiNotes();
        inputs.section = run->currentLoop();
        inputs.barTimestamps = run->barTimestamps();
        inputs.countdownImages = run->countdownImages();
        inputs.tempoChangeImage = run->tempoChangeImage() ? &*run->tempoChangeImage() : nullptr;
        inputs.tempoChangeBpm = run->tempoChangeBpm();
        // Only the first time signature sets the beat unit; with none, the value already in the
        // inputs stays.
        if (!run->timeSignatures().empty())
            inputs.beatUnit = NoteHighwayRules::beatUnitOf(run->timeSignatures().front().denominator);
        const GuidedPracticeModel* guided = run->guidedPractice();
        const PlayAlongMode mode = run->mode();
        // Guided practice reports no streak, whatever the run has counted.
        inputs.streak = guided != nullptr ? 0 : run->currentStreak();
        inputs.greyPlayedNotes = mode == PlayAlongMode::performance || mode == PlayAlongMode::tutorial;
        inputs.greyPlayedChords = mode == PlayAlongMode::performance;
        // The empty optional tells the rule that there is no guided practice, which differs from
        // guided practice with stopping turned off (false).
        inputs.stopAtNote = NoteHighwayRules::stopAtNote(guided != nullptr ? std::optional<bool>(guided->stopAtNotes()) : std::nullopt,
            mode == PlayAlongMode::tutorial, run->difficulty().level() == ChapterLevel::challenging);
        inputs.guidedTempoFactor = guided != nullptr ? guided->tempoRaised() : std::nullopt;
        fillHits(run->noteHits(), state->hits);
        inputs.noteHits = state->hits;
        // The identity is the address of the run's own list, not of the copy refilled above.
        inputs.noteHitsIdentity = &run->noteHits();
        if (Providers::isInstalled() && Providers::shared().offers<AppearanceModel>())
            inputs.appearanceType = Providers::of<AppearanceModel>().appearanceType();
        // The texts come last, so the other inputs are already set if the catalogue throws.
        try
        {
            const AppLocalizations& texts = AppLocalization::instance();
            const QString language = QString::fromLatin1(texts.languageCode());
            // The label is fetched and upper-cased only when the language differs from the last
            // call's; other frames reuse the stored text.
            if (language != state->language)
            {
                state->language = language;
                state->streakLabel = texts.hitStreak().toUpper();
            }
            inputs.languageCode = state->language;
            inputs.streakLabel = state->streakLabel;
        }
        catch (const std::logic_error&)
        {
            // No catalogue above the window yet (a view's own test): no label.
        }
    };
}

NoteHighwayDrumIcons::Options HighwayRunInputs::iconOptions(const PlayAlongWidget& area)
{
    NoteHighwayDrumIcons::Options options;
    // Connection is looked up afresh at each call, and a missing sensors model counts as not
    // connected. The run and playback pointers below are read just once, here.
    options.inputConnected = [] {
        const SensorsTarget* sensors = SharedModels::find<SensorsTarget>();
        return sensors != nullptr && !sensors->isEmpty();
    };
    options.run = area.models().run;
    options.playback = area.models().playback;
    return options;
}
