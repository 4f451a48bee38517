/*
 * Fills the hook table with the application's models, engine calls and pages. The lambdas look
 * their model up when called, so the table can be made before the models exist and follows
 * whatever is registered later. Most model hooks quietly do nothing, or answer none or empty, when
 * their model is missing. The table is one shared object that callers change in place and reset()
 * fills anew.
 */
#include "DrumKitTourHooks.h"

#include "models/provider/AssignmentModel.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/DrumKitTarget.h"
#include "models/provider/PositionModel.h"
#include "models/provider/PositionTarget.h"
#include "models/provider/Providers.h"
#include "models/provider/SampleModel.h"
#include "models/provider/SharedModels.h"
#include "screens/onboarding/ExploreCoursesScreen.h"
#include "screens/onboarding/OnboardingPlayDrumScreen.h"
#include "services/TambrixInterop.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/dialogs/DrumKitExplanationDialog.h"

#include <QFile>

namespace {

// The registry's model, or none while no registry offers it (tests without one).
template <class Model>
Model* registered()
{
    // The order of the tests matters: shared() is asked only once a registry is installed, and
    // read() only for a model it offers.
    return Providers::isInstalled() && Providers::shared().offers<Model>() ? &Providers::shared().read<Model>() : nullptr;
}

TambrixInteropSender& engine()
{
    return TambrixInterop::instance().sender();
}

DrumKitTourHooks applicationHooks()
{
    DrumKitTourHooks hooks;
    hooks.setupDrumKits = []() -> QCoro::Task<> {
        AssignmentModel* assignment = registered<AssignmentModel>();
        DrumKitModel* kit = registered<DrumKitModel>();
        // Both models are needed; with one missing the coroutine completes without an error, so
        // the caller goes on as after a successful setup.
        if (assignment != nullptr && kit != nullptr)
            co_await assignment->setupDrumKits(*kit);
    };
    hooks.currentDrum = [] {
        const AssignmentModel* assignment = registered<AssignmentModel>();
        // The conditional makes a temporary optional, and binding it to a const reference keeps it
        // alive until the lambda ends. Only the assignment's kit item is handed out, as a copy.
        const auto& current = assignment ? assignment->currentDrum() : std::nullopt;
        return current ? std::optional<DrumKitItem>(current->item) : std::nullopt;
    };
    hooks.nextAssignment = []() -> QCoro::Task<> {
        if (AssignmentModel* assignment = registered<AssignmentModel>())
            co_await assignment->nextAssignment();
    };
    hooks.resetAssignments = [] {
        if (AssignmentModel* assignment = registered<AssignmentModel>())
            assignment->reset();
    };
    hooks.setPadAssignmentMode = [](bool on) {
        if (PositionModel* position = registered<PositionModel>())
            position->setAssignmentMode(on);
    };
    hooks.setTargetNote = [](int note) {
        if (PositionModel* position = registered<PositionModel>())
            position->setAssignmentNote(note);
    };
    hooks.positionModel = [] { return SharedModels::find<PositionTarget>(); };
    hooks.kitItems = [] {
        const DrumKitTarget* kit = SharedModels::find<DrumKitTarget>();
        return kit ? kit->items() : std::vector<DrumKitItem>();
    };
    hooks.showExplanationDialog = [](QWidget* context, DrumKitExplanationItemType item) -> QCoro::Task<> {
        // Without a sample model no dialog opens and the awaiting caller continues straight away.
        if (SampleModel* model = registered<SampleModel>())
            co_await DrumKitExplanationDialog::show(context, item, *model, engine());
    };
    hooks.openHitTest = [](QWidget* context) -> QCoro::Task<> {
        // Awaiting the push is what makes the hook complete when the hit test closes; playDrum()
        // relies on that to read the next drum at the right time.
        co_await TambrixNavigator::push(context, new OnboardingPlayDrumScreen, { .crossDissolve = true });
    };
    hooks.exploreCourses = [](QWidget* parent) -> QWidget* { return new ExploreCoursesScreen(false, parent); };
    hooks.sendMusicFiles = [](std::optional<QByteArray> first, QByteArray second, bool looping) {
        engine().sendMusicFiles(first, second, looping);
    };
    hooks.setVolume = [](int channel, double gain) { engine().setVolume(channel, gain); };
    hooks.playSong = [] { engine().playSong(); };
    hooks.stopSong = [] { engine().stopSong(); };
    // Returns a reference and so has no answer for a missing model, unlike the hooks above: the
    // sample model must be there before this is called.
    hooks.sampleModel = []() -> SampleModel& { return Providers::of<SampleModel>(); };
    hooks.readAsset = [](const QString& path) {
        // The path is looked up among the Qt resources: "assets/x" is read from ":/assets/x". A
        // file that cannot be opened and an empty one both give empty bytes.
        QFile file(QStringLiteral(":/") + path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    return hooks;
}

} // namespace

// The table is built on the first call, and the same object is returned from then on, so a
// replaced hook takes effect for all users of it.
DrumKitTourHooks& DrumKitTourHooks::shared()
{
    static DrumKitTourHooks hooks = applicationHooks();
    return hooks;
}

// Assigns into the shared object instead of making a new one, so references obtained earlier stay
// valid and see the application's hooks again.
void DrumKitTourHooks::reset()
{
    shared() = applicationHooks();
}
