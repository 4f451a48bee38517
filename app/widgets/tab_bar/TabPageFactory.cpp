#include "TabPageFactory.h"

#include "screens/root/SlotPlaceholder.h"
#include "utils/styles/Theme.h"

#include <array>

namespace {

std::array<TabPageFactory::Build, TabBarItemContent::all.size()>& builders()
{
    static std::array<TabPageFactory::Build, TabBarItemContent::all.size()> rows;
    return rows;
}

QString placeholderName(TabBarItem item)
{
    static const char* names[] = { "homeTabPlaceholder", "coursesTabPlaceholder", "activityTabPlaceholder",
        "profileTabPlaceholder" };
    return QString::fromLatin1(names[TabBarItemContent::index(item)]);
}

} // namespace

void TabPageFactory::set(TabBarItem item, Build build) { builders()[TabBarItemContent::index(item)] = std::move(build); }

void TabPageFactory::reset(TabBarItem item) { builders()[TabBarItemContent::index(item)] = {}; }

bool TabPageFactory::hasPage(TabBarItem item) { return static_cast<bool>(builders()[TabBarItemContent::index(item)]); }

QWidget* TabPageFactory::build(TabBarItem item, LocalizationScope& scope)
{
    if (const Build& build = builders()[TabBarItemContent::index(item)])
        if (QWidget* page = build(scope))
            return page;
    return new SlotPlaceholder(
        placeholderName(item), [item](const AppLocalizations& texts) { return TabBarItemContent::label(item, texts); },
        Theme::background, scope);
}
