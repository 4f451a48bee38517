/*
 * Maps each tab to its localized label and to the asset paths of its pictures. Both path functions
 * share one helper that starts from the icon name, so a tab without a name has neither path.
 */
#include "TabBarItem.h"

#include "AppLocalizations.h"

namespace TabBarItemContent {

QString label(TabBarItem item, const AppLocalizations& texts)
{
    switch (item)
    {
    case TabBarItem::home: return texts.homeTitle();
    case TabBarItem::courses: return texts.coursesTitle();
    case TabBarItem::activity: return texts.activityTitle();
    case TabBarItem::profile: return texts.youTitle();
    }
    // Each enumerator returns above, so only a value cast from outside the enumeration gets here;
    // its label is a null string.
    return {};
}

std::optional<QString> iconName(TabBarItem item)
{
    switch (item)
    {
    case TabBarItem::home: return QStringLiteral("home");
    case TabBarItem::courses: return QStringLiteral("courses");
    case TabBarItem::activity: return QStringLiteral("activity");
    case TabBarItem::profile: return std::nullopt;
    }
    return std::nullopt;
}

static std::optional<QString> tabImage(TabBarItem item, const char* suffix)
{
    const auto name = iconName(item);
    if (!name)
        return std::nullopt;
    // For home and "-tab.png" this gives assets/images/tabs/home-tab.png.
    return QStringLiteral("assets/images/tabs/") + *name + QLatin1String(suffix);
}

std::optional<QString> image(TabBarItem item) { return tabImage(item, "-tab.png"); }
std::optional<QString> activeImage(TabBarItem item) { return tabImage(item, "-tab-active.png"); }

} // namespace TabBarItemContent
