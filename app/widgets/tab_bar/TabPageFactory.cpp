/*
 * Chooses the widget for a tab: a builder registered through set() wins, otherwise the switch
 * makes the real page. Registered builders sit in one process-wide table indexed by tab, so a
 * replacement stays in force until the same tab is set again.
 */
#include "TabPageFactory.h"

#include "models/provider/FollowModel.h"
#include "models/provider/Providers.h"
#include "models/provider/UserModel.h"
#include "screens/activity/ActivityScreen.h"
#include "screens/courses/CoursesTab.h"
#include "screens/drum_kit/DrumKitGridScreen.h"
#include "screens/profile/ProfileScreen.h"

#include <array>

namespace {

std::array<TabPageFactory::Build, TabBarItemContent::all.size()>& testPages()
{
    static std::array<TabPageFactory::Build, TabBarItemContent::all.size()> rows;
    return rows;
}

QWidget* profilePage()
{
    // Both models are checked before either is fetched, so the result is a null page rather than a
    // profile lacking one of them.
    if (!Providers::isInstalled() || !Providers::shared().offers<UserModel>() || !Providers::shared().offers<FollowModel>())
        return nullptr;
    return new ProfileScreen(Providers::of<UserModel>(), Providers::of<FollowModel>());
}

} // namespace

void TabPageFactory::set(TabBarItem item, Build build) { testPages()[TabBarItemContent::index(item)] = std::move(build); }

QWidget* TabPageFactory::build(TabBarItem item, LocalizationScope& scope)
{
    // An empty std::function tests false, so an unset row falls through to the switch.
    if (const Build& build = testPages()[TabBarItemContent::index(item)])
        return build(scope);
    switch (item)
    {
    case TabBarItem::home:
        return new DrumKitGridScreen;
    case TabBarItem::courses:
        return CoursesTab::buildPage(scope);
    case TabBarItem::activity:
        return ActivityScreen::buildTabPage();
    case TabBarItem::profile:
        return profilePage();
    }
    return nullptr;
}
