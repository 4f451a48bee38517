/*
 * Connects the hooks used by the courses area to the application's real pages, models and sound
 * engine. The lambdas look their models up at each call and not when the table is built, so a
 * model registered later is still found, and a missing one makes the hook do nothing or answer
 * false. One table serves the whole process, and callers reach it through shared().
 */
#include "CourseHooks.h"

#include "CourseDetailScreen.h"
#include "screens/account/AppearanceScreen.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/DrumKitTarget.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/PositionTarget.h"
#include "models/provider/Providers.h"
#include "models/provider/SampleModel.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "services/TambrixInterop.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/dialogs/TooltipPlayerDialog.h"

namespace {

SampleModel* sampleModel()
{
    return Providers::isInstalled() && Providers::shared().offers<SampleModel>() ? &Providers::shared().read<SampleModel>() : nullptr;
}

CourseHooks applicationHooks()
{
    CourseHooks hooks;
    // These coroutine lambdas capture nothing and take course and tooltips by value, so the data
    // lives in the coroutine frame across the wait.
    hooks.openCoursePage = [](QWidget* context, Course course, std::vector<Tooltip> tooltips) -> QCoro::Task<> {
        const CourseDetailScreen::Models models = CourseDetailScreen::sharedModels();
        // Checked first because the page's constructor throws without a course model.
        if (models.courses == nullptr)
        {
            qWarning("courses: no course model, the course page stays closed");
            co_return;
        }
        // Built below the context so that it reads the window's texts; the navigator takes it over.
        auto* page = new CourseDetailScreen(std::move(course), std::move(tooltips), std::nullopt, std::nullopt, models, context);
        co_await TambrixNavigator::push(context, page);
    };
    hooks.openAppearancePage = [](QWidget* context) -> QCoro::Task<> {
        // A null page opens nothing and the task completes at once.
        if (QWidget* page = AppearanceScreen::build(context))
            co_await TambrixNavigator::push(context, page);
    };
    hooks.showTooltipPlayer = [](QWidget* context, Tooltip tooltip) -> QCoro::Task<> {
        if (SampleModel* model = sampleModel())
            co_await TooltipPlayerDialog::show(context, std::move(tooltip), *model, TambrixInterop::instance().sender());
    };
    hooks.previewPlaying = [] {
        SampleModel* sample = sampleModel();
        return sample != nullptr && sample->playingIndex().has_value();
    };
    hooks.stopPreview = [] {
        // The engine is told to stop even when there is no sample model.
        TambrixInterop::instance().sender().stopSong();
        if (SampleModel* sample = sampleModel())
            sample->endPlaying(true);
    };
    hooks.loadFirstKit = []() -> QCoro::Task<> {
        if (DrumKitTarget* kit = SharedModels::find<DrumKitTarget>())
            co_await kit->loadSelectedDrumKit(0, SharedModels::find<UserModel>(), SharedModels::find<NotesTarget>(),
                SharedModels::find<PositionTarget>(), false);
    };
    hooks.fingerDrumming = [] {
        const DrumKitTarget* kit = SharedModels::find<DrumKitTarget>();
        return kit != nullptr && kit->fingerDrummingEnabled();
    };
    hooks.setFingerDrumming = [](bool on) {
        if (Providers::isInstalled() && Providers::shared().offers<DrumKitModel>())
            Providers::shared().read<DrumKitModel>().toggleFingerDrummingWithValue(on);
    };
    return hooks;
}

} // namespace

CourseHooks& CourseHooks::shared()
{
    // Built on the first call, so nothing is set up at program start.
    static CourseHooks hooks = applicationHooks();
    return hooks;
}

void CourseHooks::reset()
{
    // Assigns into the existing table, so references from shared() stay valid while any replaced
    // hooks are overwritten.
    shared() = applicationHooks();
}
