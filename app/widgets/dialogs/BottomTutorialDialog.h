#pragma once

#include "widgets/tab_bar/TabBarTutorial.h"

#include <qcoro/qcorotask.h>

class QWidget;

// One page of the tab bar's tutorial: a bubble over the tab column whose arrow points down at the explained
// tab (courses, then activity); "Next" on the first page, "Done" on the last.
class BottomTutorialDialog
{
public:
    using Page = TabBarTutorial::Page;

    static QString title(Page page);
    static QString description(Page page);
    static bool isLast(Page page) { return page == Page::exploreActivity; }
    // The index of the explained tab among the four tabs.
    static int tabIndex(Page page) { return page == Page::exploreCourses ? 1 : 2; }

    // Shows the page above everything and completes when it has closed.
    static QCoro::Task<> show(QWidget* context, Page page);
};
