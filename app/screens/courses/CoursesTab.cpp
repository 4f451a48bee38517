/*
 * Connects the courses area with the tab bar: it builds the tab's page from the shared models and
 * opens the metal course on request. The request first gathers the course, chapters and tooltips,
 * then pops the navigators back to their first pages and pushes the course page on the root one.
 * Since it is suspended several times, it checks after the waits that the objects it needs still
 * exist.
 */
#include "CoursesTab.h"

#include "CourseDetailScreen.h"
#include "CoursesScreen.h"
#include "LocalizationScope.h"
#include "models/provider/AppearanceModel.h"
#include "models/provider/CourseModel.h"
#include "models/provider/Providers.h"
#include "models/provider/TabBarModel.h"
#include "models/provider/UserModel.h"
#include "services/api/services/CoursesApiService.h"
#include "services/database/CoursesDatabaseService.h"
#include "utils/Scheduler.h"
#include "utils/SchedulerDelay.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "widgets/tab_bar/TabBarWidget.h"

#include <QPointer>

namespace CoursesTab {

QWidget* buildPage(LocalizationScope& scope)
{
    if (!Providers::isInstalled())
        return nullptr;
    Providers& shared = Providers::shared();
    if (!shared.offers<CourseModel>())
        return nullptr;
    CoursesScreen::Models models;
    models.courses = &shared.read<CourseModel>();
    // Appearance and user are optional: a missing one becomes null, which the page accepts.
    models.appearance = shared.offers<AppearanceModel>() ? &shared.read<AppearanceModel>() : nullptr;
    models.user = shared.offers<UserModel>() ? &shared.read<UserModel>() : nullptr;
    if (shared.offers<TabBarModel>())
    {
        TabBarModel& tabs = shared.read<TabBarModel>();
        // Addresses, not copies, so the page and the tab bar model share the same two values; the
        // model has to outlive the page.
        models.requests = { &tabs.openTutorialCourseOnShow, &tabs.openCourse31OnShow };
    }
    // Built below the window's catalogue; the tab bar takes the page over.
    return new CoursesScreen(models, qobject_cast<QWidget*>(scope.parent()));
}

void installMetalLink()
{
    TabBarWidget::hooks().openMetalCourse = [](QWidget* tabBar) -> QCoro::Task<> {
        // Tested at each call, not at installation, so the hook may be installed before the
        // providers are. Without a course model the link does nothing.
        if (!Providers::isInstalled() || !Providers::shared().offers<CourseModel>())
            co_return;
        co_await openMetalCourse(tabBar, Providers::shared().read<CourseModel>());
    };
}

QCoro::Task<> openMetalCourse(QWidget* tabBar, CourseModel& courses)
{
    // Both references may dangle after a wait, so guarded pointers tell whether their objects are
    // still there.
    QPointer<QWidget> shown(tabBar);
    const QPointer<CourseModel> model(&courses);
    Course course = co_await courses.loadMetalCourse();
    std::vector<Chapter> chapters = CoursesDatabaseService::getChapters(course.id);
    if (chapters.empty())
    {
        co_await CoursesApiService::getCourse(course.id);
        // The fetch's result isn't used directly; the chapters are read from the database a second
        // time.
        chapters = CoursesDatabaseService::getChapters(course.id);
    }
    // Checked even if nothing was fetched here, because loading the course above may have waited
    // too.
    if (!model)
        co_return;
    courses.updateChapters(std::move(chapters));
    std::vector<Tooltip> tooltips = CoursesDatabaseService::getTooltips();
    // The tab bar may lie under another page of the root; it only has to exist still.
    if (!shown)
        co_return;
    // Back to the first page of each navigator, then the course page right above the main layout.
    for (Navigator* navigator : { NavigatorKeys::applicationKey().data(), Navigator::of(shown->parentWidget()),
             NavigatorKeys::leftNavigator().data() })
        if (navigator != nullptr)
            while (navigator->canPop())
                navigator->popWithoutAsking();
    co_await SchedulerDelay { Scheduler::shared(), std::chrono::milliseconds(16) }; // the next frame
    // Asked for anew after the wait, and the tab bar is tested again, as either may have gone in
    // the meantime.
    Navigator* root = NavigatorKeys::applicationKey();
    if (root == nullptr || !shown)
        co_return;
    root->push(new PageRoute(new CourseDetailScreen(std::move(course), std::move(tooltips), std::nullopt, std::nullopt,
        CourseDetailScreen::sharedModels(), root)));
}

} // namespace CoursesTab
