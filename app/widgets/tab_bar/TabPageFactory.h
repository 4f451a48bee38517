#pragma once

#include "models/enums/utils/TabBarItem.h"

#include <QWidget>

#include <functional>

class LocalizationScope;

// Builds the page of each tab. The issue that builds a tab's screen registers it here; until then the tab
// shows a labelled placeholder with the tab's name.
class TabPageFactory
{
public:
    // None keeps the placeholder (a page whose models are not there).
    using Build = std::function<QWidget*(LocalizationScope& scope)>;

    static void set(TabBarItem item, Build build);
    // Back to the placeholder (tests).
    static void reset(TabBarItem item);

    static QWidget* build(TabBarItem item, LocalizationScope& scope);
    static bool hasPage(TabBarItem item);
};
