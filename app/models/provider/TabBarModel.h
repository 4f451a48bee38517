#pragma once

#include <QObject>

// Which tab the left column shows, and two one-shot requests to the course list. Lives for the whole
// process, so the selected tab survives the tab bar being rebuilt.
class TabBarModel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    int selectedIndex() const { return selected; }
    // Every selection of a tab goes through here (playback, accounts, onboarding, menus, deep links).
    void changeSelectedTabBar(int index);

    // Set by the onboarding pages that lead into the courses, without a notification; the course list clears
    // them once it has opened the course.
    bool openTutorialCourseOnShow = false;
    bool openCourse31OnShow = false;

signals:
    void changed();

private:
    int selected = 0;
};
