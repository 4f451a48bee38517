#include "CoursesTab.h"

#include "CoursesScreen.h"
#include "LocalizationScope.h"
#include "models/provider/AppearanceModel.h"
#include "models/provider/CourseModel.h"
#include "models/provider/Providers.h"
#include "models/provider/TabBarModel.h"
#include "models/provider/UserModel.h"
#include "widgets/tab_bar/TabPageFactory.h"

namespace CoursesTab {

void registerPage()
{
    TabPageFactory::set(TabBarItem::courses, [](LocalizationScope& scope) -> QWidget* {
        if (!Providers::isInstalled())
            return nullptr;
        Providers& shared = Providers::shared();
        if (!shared.offers<CourseModel>())
            return nullptr;
        CoursesScreen::Models models;
        models.courses = &shared.read<CourseModel>();
        models.appearance = shared.offers<AppearanceModel>() ? &shared.read<AppearanceModel>() : nullptr;
        models.user = shared.offers<UserModel>() ? &shared.read<UserModel>() : nullptr;
        if (shared.offers<TabBarModel>())
        {
            TabBarModel& tabs = shared.read<TabBarModel>();
            models.requests = { &tabs.openTutorialCourseOnShow, &tabs.openCourse31OnShow };
        }
        // Built below the window's catalogue; the tab bar takes the page over.
        return new CoursesScreen(models, qobject_cast<QWidget*>(scope.parent()));
    });
}

} // namespace CoursesTab
