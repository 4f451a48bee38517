#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

class OnboardingSheetWidget;
class OnboardingTextColumn;

// The last page of every road of the flow (and, in its what's-next form, the course page's pointer to the
// beginners' course): finishes onboarding, and its main button opens the course in the Courses tab.
class ExploreCoursesScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static inline const QString gettingStartedLocation = QStringLiteral("onboarding_explore_courses");
    static inline const QString whatsNextLocation = QStringLiteral("onboarding_whats_next");

    explicit ExploreCoursesScreen(bool whatsNext, QWidget* parent = nullptr);

    void mainPressed();
    void maybeLaterPressed();
    OnboardingSheetWidget* sheet() const { return frame; }

private:
    void finish(bool withTabBarTutorial);

    bool whatsNext;
    OnboardingSheetWidget* frame;
    OnboardingTextColumn* texts;
};
