#pragma once

#include <QString>

#include <array>
#include <optional>

class AppLocalizations;

// The tabs of the left column, in the order of the bottom bar; a tab's index is its position.
enum class TabBarItem
{
    home,
    courses,
    activity,
    profile,
};

namespace TabBarItemContent {

inline constexpr std::array<TabBarItem, 4> all { TabBarItem::home, TabBarItem::courses, TabBarItem::activity,
    TabBarItem::profile };

inline int index(TabBarItem item) { return static_cast<int>(item); }

QString label(TabBarItem item, const AppLocalizations& texts);
// The icon name of the tab's pictures; the profile tab shows the user's picture instead and has none.
std::optional<QString> iconName(TabBarItem item);
// "assets/images/tabs/" + icon name + "-tab.png" (or "-tab-active.png"); none for the profile tab.
std::optional<QString> image(TabBarItem item);
std::optional<QString> activeImage(TabBarItem item);

} // namespace TabBarItemContent
