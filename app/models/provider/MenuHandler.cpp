/*
 * Turns commands given as text into calls on the run, transport, mixer and position models or on
 * replaceable actions. handleClick first lets handleUnguarded take the commands that may repeat
 * quickly, then applies a time guard before handleGuarded. The time of the last command is kept
 * for the next guard check. It lives with the actions and the clock in one process-wide state, so
 * all callers share the same guard. Models may be null; a command that lacks one it needs does
 * nothing.
 */
#include "MenuHandler.h"

#include "utils/Clock.h"
#include "DurationModel.h"
#include "GuidedPracticeModel.h"
#include "PlayAlongModel.h"
#include "PlaybackModel.h"
#include "VolumeModel.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/ModalBottomSheetRoute.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/TambrixNavigator.h"
#include "SharedModels.h"
#include "TabBarModel.h"
#include "models/enums/utils/TabBarItem.h"
#include "screens/account/SettingsScreen.h"
#include "utils/FeedbackHelper.h"
#include "widgets/playalong/MetronomeSettingsWidget.h"
#include "widgets/playalong/VolumeSettingsPopup.h"

namespace {

// The application's own pages, sheets and links behind the menu's commands.
MenuHandler::Actions applicationActions()
{
    MenuHandler::Actions actions;
    actions.leftHighway = []() -> QWidget* { return NavigatorKeys::leftHighwayKey().data(); };
    actions.openWebsite = [] { FeedbackHelper::openWebsite(); };
    actions.sendSupportEmail = [](QWidget* root) { FeedbackHelper::sendGenericSupportEmail(root); };
    actions.openVolumeSheet = [](QWidget* column, VolumeModel& mixer) {
        ModalBottomSheetRoute::show(column, new VolumeSettingsPopup(&mixer));
    };
    actions.openTempoSheet = [](QWidget* column, PlayAlongModel& run) {
        ModalBottomSheetRoute::show(column, new MetronomeSettingsWidget(run));
    };
    actions.openSettings = [] {
        // The tab is switched first and the left navigator is popped down to its root, so repeated
        // commands do not stack settings pages on each other.
        if (TabBarModel* tabs = SharedModels::find<TabBarModel>())
            tabs->changeSelectedTabBar(TabBarItemContent::index(TabBarItem::profile));
        Navigator* column = NavigatorKeys::leftNavigator();
        if (column == nullptr)
            return;
        while (column->canPop())
            column->pop();
        const SettingsScreen::Models models = SettingsScreen::sharedModels();
        if (models.user != nullptr)
            TambrixNavigator::push(column, new SettingsScreen(models, column));
    };
    return actions;
}

struct State
{
    MenuHandler::Actions actions = applicationActions();
    const Clock* clock = nullptr;
    std::optional<qint64> lastCommand;
};

State& state()
{
    static State instance;
    return instance;
}

bool guidedPracticeOn(const MenuHandler::Models& models)
{
    return models.run != nullptr && models.run->guidedPractice() != nullptr;
}

void pauseIfPlaying(PlaybackModel& transport)
{
    if (transport.playbackType() == PlaybackType::playing)
        transport.pausePressed();
}

} // namespace

void MenuHandler::setActions(Actions actions)
{
    // Each action left empty keeps the application's own.
    const Actions defaults = applicationActions();
    // The fallbacks are built anew rather than read from the state, so an Actions with nothing set
    // undoes earlier replacements.
    const auto keep = [](auto& action, const auto& fallback) {
        if (!action)
            action = fallback;
    };
    keep(actions.openWebsite, defaults.openWebsite);
    keep(actions.sendSupportEmail, defaults.sendSupportEmail);
    keep(actions.leftHighway, defaults.leftHighway);
    keep(actions.openVolumeSheet, defaults.openVolumeSheet);
    keep(actions.openTempoSheet, defaults.openTempoSheet);
    keep(actions.openSettings, defaults.openSettings);
    state().actions = std::move(actions);
}

// Only the pointer is kept, so a given clock must stay alive until it is replaced or set back to
// null.
void MenuHandler::setClock(const Clock* clock) { state().clock = clock; }

std::optional<qint64> MenuHandler::lastKeyboardTimestamp() { return state().lastCommand; }

void MenuHandler::forgetLastCommand() { state().lastCommand.reset(); }

qint64 MenuHandler::nowMs()
{
    static SystemClock systemClock;
    const Clock& clock = state().clock != nullptr ? *state().clock : systemClock;
    return clock.now().toMSecsSinceEpoch();
}

QCoro::Task<> MenuHandler::handleClick(const QString& command, PlayAlongTarget* run, PlaybackTarget* transport,
    VolumeTarget* mixer, DurationTarget* position)
{
    // A target of another class casts to null and then counts as absent. Nothing is awaited, so
    // the command has run by the time the task is returned.
    handleClick(command,
        { qobject_cast<PlayAlongModel*>(run), qobject_cast<PlaybackModel*>(transport), qobject_cast<VolumeModel*>(mixer),
            qobject_cast<DurationModel*>(position) });
    co_return;
}

void MenuHandler::handleClick(const QString& command, Models models)
{
    // Nothing steers a run of the tutorial course, and such a command leaves no trace.
    if (models.run != nullptr && models.run->course().isTutorial == 1)
        return;
    // These commands run at any pace but still move the guard: a metronome toggle at 1000 ms makes
    // a "pause play" at 1400 ms too early.
    if (handleUnguarded(command, models))
    {
        state().lastCommand = nowMs();
        return;
    }
    // The guard drops a command that follows another within 500 ms (a key held, a double press); with no
    // command before it, the process's first one runs.
    const bool tooSoon = state().lastCommand && nowMs() <= *state().lastCommand + guardMs;
    // A dropped command falls through and stores its time too, so a held key stays blocked until
    // it has been quiet for longer than the guard. A command refused by guided practice leaves the
    // time as it was.
    if (!tooSoon && !handleGuarded(command, models))
        return;
    state().lastCommand = nowMs();
}

// True means the command was recognised, even when a missing model, another mode or guided
// practice kept it from doing anything.
bool MenuHandler::handleUnguarded(const QString& command, const Models& models)
{
    if (command == QLatin1String("next section") || command == QLatin1String("previous section"))
    {
        if (models.position != nullptr && models.run != nullptr && models.transport != nullptr
            && models.run->mode() == PlayAlongMode::practice && !guidedPracticeOn(models))
            stepSection(command == QLatin1String("next section"), models);
        return true;
    }
    if (command == QLatin1String("toggle metronome"))
    {
        if (!guidedPracticeOn(models) && models.mixer != nullptr)
            models.mixer->toggleMetronomeSilently();
        return true;
    }
    return false;
}

// False means guided practice refused the command, and the caller then records no time. Everything
// else gives true, including commands without the models they need and unknown text.
bool MenuHandler::handleGuarded(const QString& command, const Models& models)
{
    const Actions& actions = state().actions;
    const bool runGiven = models.transport != nullptr && models.run != nullptr && models.position != nullptr;
    if (command == QLatin1String("pause play"))
    {
        if (runGiven)
            models.transport->togglePressed(*models.position, *models.run);
        return true;
    }
    if (command == QLatin1String("open account"))
    {
        if (actions.openWebsite)
            actions.openWebsite();
        return true;
    }
    if (command == QLatin1String("send email"))
    {
        Navigator* root = NavigatorKeys::applicationKey();
        if (root != nullptr && actions.sendSupportEmail)
            actions.sendSupportEmail(root);
        return true;
    }
    if (command == QLatin1String("open volume settings") || command == QLatin1String("open tempo settings"))
    {
        if (guidedPracticeOn(models))
            return false;
        const bool volume = command == QLatin1String("open volume settings");
        QWidget* column = actions.leftHighway ? actions.leftHighway() : nullptr;
        const bool given = models.transport != nullptr && column != nullptr
            && (volume ? models.mixer != nullptr : models.run != nullptr);
        if (!given)
            return true;
        // Paused only once the sheet's needs are met, so a command that cannot open one leaves the
        // song playing.
        pauseIfPlaying(*models.transport);
        if (volume && actions.openVolumeSheet)
            actions.openVolumeSheet(column, *models.mixer);
        else if (!volume && actions.openTempoSheet)
            actions.openTempoSheet(column, *models.run);
        return true;
    }
    if (command == QLatin1String("open section settings"))
    {
        if (guidedPracticeOn(models))
            return false;
        if (models.transport == nullptr)
            return true;
        // Only a playing song is paused, in the transport and in the position; loopPressed follows
        // in either case.
        if (models.transport->playbackType() == PlaybackType::playing)
        {
            models.transport->pausePressed();
            if (models.position != nullptr && models.run != nullptr)
                models.position->pausePressed(*models.run);
        }
        models.transport->loopPressed();
        return true;
    }
    if (command == QLatin1String("restart"))
    {
        if (guidedPracticeOn(models))
            return false;
        if (!runGiven)
            return true;
        // The order matters: the song is paused and the position set to 0 before the run is reset,
        // and playPressed takes its start time from the position after the rewind.
        pauseIfPlaying(*models.transport);
        models.position->updateProgress(0);
        models.run->reset();
        models.transport->playPressed(*models.run, models.position->currentTime());
        return true;
    }
    if (command == QLatin1String("preferences"))
    {
        // With the run's models given this command toggles play; the settings open only when one
        // of them is missing and the left navigator exists.
        if (runGiven)
            models.transport->togglePressed(*models.position, *models.run);
        else if (NavigatorKeys::leftNavigator() != nullptr && actions.openSettings)
            actions.openSettings();
        return true;
    }
    return true;
}

void MenuHandler::stepSection(bool forwards, const Models& models)
{
    // The caller must have checked transport, run and position for null, as handleUnguarded does.
    pauseIfPlaying(*models.transport);
    std::vector<double> starts;
    for (const Midi& marker : models.run->getMidiSections())
        starts.push_back(marker.timestamp);
    const double position = models.position->currentTime();
    const std::optional<double> target
        = forwards ? nextSectionStart(starts, position) : previousSectionStart(starts, position);
    // With no section to go to, the position stays where it is and the song is left paused.
    if (target)
        models.position->updateProgress(*target);
}

namespace {

// The index of the first start at or after the position; −1 when there is none.
int firstStartFrom(const std::vector<double>& starts, double position)
{
    // Takes the first match in list order, so the starts must be ascending for it to be the
    // nearest.
    for (size_t i = 0; i < starts.size(); ++i)
        if (starts[i] >= position)
            return static_cast<int>(i);
    return -1;
}

} // namespace

std::optional<double> MenuHandler::nextSectionStart(const std::vector<double>& starts, double position)
{
    const int current = firstStartFrom(starts, position);
    // For starts 0, 10, 20 and position 10 the index is 1 and the result 20; on 20, the last,
    // there is none. The signed cast matters: for an empty list −1 < −1 is false, while an
    // unsigned size minus one would wrap round.
    if (current < static_cast<int>(starts.size()) - 1)
        return starts[static_cast<size_t>(current + 1)];
    return std::nullopt;
}

std::optional<double> MenuHandler::previousSectionStart(const std::vector<double>& starts, double position)
{
    const int current = firstStartFrom(starts, position);
    // For starts 0, 10, 20 and position 12 the index is 2 and the result 10; exactly on 10 the
    // result is 0. At or before the first start the index is 0 and there is none.
    if (current > 0)
        return starts[static_cast<size_t>(current - 1)];
    return std::nullopt;
}
