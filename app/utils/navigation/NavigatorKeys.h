#pragma once

#include <QPointer>

class Navigator;

// The two navigators the whole application can reach: the root navigator covering the window
// (applicationKey) and the tab column's navigator (leftNavigator). The root sets them when it creates them;
// they read as none before that and after the navigator is gone.
namespace NavigatorKeys {

QPointer<Navigator>& applicationKey();
QPointer<Navigator>& leftNavigator();
// The navigator of the run page's left column (set by the run page), on which the menu's sheets open.
QPointer<Navigator>& leftHighwayKey();

} // namespace NavigatorKeys
