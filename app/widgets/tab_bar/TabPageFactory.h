#pragma once

#include "models/enums/utils/TabBarItem.h"

#include <QWidget>

#include <functional>

class LocalizationScope;

// Builds the page of each tab: the kit chooser, the courses, the activity and the own profile.
class TabPageFactory
{
public:
    using Build = std::function<QWidget*(LocalizationScope& scope)>;

    // A page of a test's own for the tab; an empty one restores the real page.
    static void set(TabBarItem item, Build build);

    // None when the registry lacks the page's models (a tab bar built without them in a test).
    static QWidget* build(TabBarItem item, LocalizationScope& scope);
};
