/*
 * Turns the state of a run into a row of score cells and, outside guided practice, a reset button
 * that fades in and out. Change signals from the run and playback models, as well as language
 * updates, all lead to refresh(), which recomputes everything from the models instead of tracking
 * differences. The button is handled first because it needs no translated texts; the cells are
 * filled once these are available. Pressing the button pauses the run and opens a dialog whose
 * callback resets the score.
 */
#include "ScoringWidget.h"

#include "LocalizationScope.h"
#include "ScoreItemWidget.h"
#include "models/enums/TimingAccuracyExtension.h"
#include "models/provider/AppearanceModel.h"
#include "models/provider/DurationModel.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/PlaybackModel.h"
#include "models/provider/SensorsTarget.h"
#include "utils/LocaleFormats.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/LocalizationRefresh.h"
#include "widgets/animation/Tween.h"
#include "widgets/dialogs/ResetProgressDialogHook.h"
#include "widgets/elements/TambrixButton.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// refresh() pairs timings[i] with counts[i], and timingCounts() indexes by the enumerator's
// number, so this order has to match the enumerators' values.
constexpr std::array<TimingAccuracy, 5> timings = { TimingAccuracy::missed, TimingAccuracy::early,
    TimingAccuracy::perfect, TimingAccuracy::late, TimingAccuracy::misplayed };

} // namespace

ScoringWidget::ScoringWidget(Models models, QWidget* parent) : QWidget(parent), models(models)
{
    setObjectName(QStringLiteral("scoringWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (TimingAccuracy timing : timings)
        items.push_back(new ScoreItemWidget(timing, this));
    // The consistency cell has to be added last, since consistencyCell() returns the back of the
    // list.
    items.push_back(new ScoreItemWidget(std::nullopt, this));
    for (ScoreItemWidget* item : items)
        row->addWidget(item, 1);
    column->addLayout(row);

    // Decided once, at construction: without the button its pointers stay null, which
    // refreshButton() and resetButtonOpacity() check for.
    if (models.run != nullptr && models.run->guidedPractice() == nullptr)
    {
        TambrixButton::Options options;
        options.style = TambrixButtonStyle::secondaryAssignment;
        options.size = TambrixButtonSize::verySmallWithPadding;
        options.title = QStringLiteral("Reset Score");
        options.hideShadow = models.appearance != nullptr && models.appearance->appearanceType() == AppearanceType::dark;
        // Opacity only hides the button from view; it keeps its place in the layout and can still
        // be clicked. buttonShown turns false as soon as a fade-out begins, so presses are ignored
        // from then on.
        options.onPressed = [this] {
            if (buttonShown)
                resetScorePressed();
        };
        button = new TambrixButton(options, this);
        button->setObjectName(QStringLiteral("resetScoreButton"));
        buttonOpacity = new QGraphicsOpacityEffect(button);
        buttonShown = buttonShouldShow();
        buttonOpacity->setOpacity(buttonShown ? 1 : 0);
        button->setGraphicsEffect(buttonOpacity);
        buttonFade = new Tween(buttonFadeMs, this);
        // The Tween starts at the state already shown, so the first refresh() has no fade to run
        // unless that state has changed.
        buttonFade->setValue(buttonShown ? 1 : 0);
        connect(buttonFade, &Tween::valueChanged, buttonOpacity, &QGraphicsOpacityEffect::setOpacity);
        column->addWidget(button, 0, Qt::AlignHCenter);
    }

    if (models.run != nullptr)
        connect(models.run, &PlayAlongTarget::changed, this, &ScoringWidget::refresh);
    if (models.playback != nullptr)
        connect(models.playback, &PlaybackTarget::changed, this, &ScoringWidget::refresh);
    LocalizationRefresh::install(this, [this] { refresh(); });
    refresh();
}

// Uses the judgement's number as the index, so it must lie between 0 and 4.
std::array<int, 5> ScoringWidget::timingCounts(const std::vector<NoteHit>& validHits)
{
    std::array<int, 5> counts {};
    for (const NoteHit& hit : validHits)
        ++counts[size_t(hit.timingAccuracy)];
    return counts;
}

double ScoringWidget::passConsistency(const std::vector<NoteHit>& passHits)
{
    double sum = 0;
    int counted = 0;
    // Walks back from the newest hit. Hits without a consistency are skipped and don't use up the
    // limit: 0.8, none, 0.6 gives 1.4 / 2 = 0.7.
    for (auto hit = passHits.rbegin(); hit != passHits.rend() && counted < averagedHits; ++hit)
        if (hit->dynamicConsistency)
        {
            sum += *hit->dynamicConsistency;
            ++counted;
        }
    return counted == 0 ? 1.0 : sum / counted;
}

bool ScoringWidget::buttonShouldShow() const
{
    return models.run != nullptr && models.playback != nullptr && models.run->mode() == PlayAlongMode::practice
        && models.playback->playbackType() == PlaybackType::paused;
}

double ScoringWidget::resetButtonOpacity() const { return buttonOpacity != nullptr ? buttonOpacity->opacity() : 0; }

void ScoringWidget::refresh()
{
    refreshButton();
    // The run page builds its overlay before it is placed below the window's catalogue: the texts come at
    // the first showing there (and again after a change of language).
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
    const LocalizationScope* scope = LocalizationScope::of(this);
    const QLocale locale = scope != nullptr ? scope->locale() : QLocale(QLocale::English);
    const bool japanese = QLatin1String(texts.languageCode()) == QLatin1String("ja");
    const bool dark = models.appearance != nullptr && models.appearance->appearanceType() == AppearanceType::dark;

    const std::array<int, 5> counts = models.run != nullptr ? timingCounts(models.run->validNoteHits()) : std::array<int, 5> {};
    // Passing unchanged numbers is harmless, because a cell restarts its bounce only when its
    // value text differs.
    for (size_t i = 0; i < timings.size(); ++i)
        items[i]->setContent(timingAccuracyTranslatedName(timings[i], texts).toUpper(), QString::number(counts[i]), dark, japanese);

    const bool connected = models.sensors != nullptr && !models.sensors->isEmpty();
    // A hidden cell drops out of the row's layout, so the five counters share the full width while
    // nothing is connected.
    consistencyCell()->setVisible(connected);
    if (connected)
    {
        // A pass is one time through the loop; without a loop it is the whole run, resumes and seeks included.
        const double consistency = models.run == nullptr ? 1.0
            : passConsistency(models.run->currentLoop() ? models.run->passHits() : models.run->noteHits());
        consistencyCell()->setContent(
            texts.consistencyTitle().toUpper(), LocaleFormats::percent(consistency, locale), dark, japanese);
    }
}

void ScoringWidget::refreshButton()
{
    if (button == nullptr)
        return;
    const bool show = buttonShouldShow();
    // Change signals can arrive while the state stays the same; comparing first keeps them from
    // restarting a fade. The fade starts from the current opacity's Tween, so the flag and the
    // animation always share one target.
    if (show != buttonShown)
    {
        buttonShown = show;
        buttonFade->animateTo(show ? 1 : 0, buttonFadeMs);
    }
}

void ScoringWidget::resetScorePressed()
{
    // All three models are needed: two to pause, and the run for both the pause and the reset.
    if (models.run == nullptr || models.playback == nullptr || models.duration == nullptr)
        return;
    // Pausing comes before the dialog and is not undone here if the user declines; the score
    // itself changes only in the callback.
    models.playback->pausePressed();
    models.duration->pausePressed(*models.run);
    // The run may end while the dialog is open.
    ResetProgressDialogHook::show(this, [run = QPointer<PlayAlongModel>(models.run)] {
        if (run)
            run->resetScore();
    });
}
