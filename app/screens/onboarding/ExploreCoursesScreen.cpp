/*
 * Ends onboarding from one page with two forms, chosen by whatsNext, which decides the picture,
 * the texts, the course to open and the location reported. Both buttons end in finish(), which
 * tells the onboarding model first and then closes the flow's pages. The main button additionally
 * leaves a request for the course in the tab bar model and switches to the Courses tab before
 * that.
 */
#include "ExploreCoursesScreen.h"

#include "OnboardingNavigation.h"
#include "models/enums/utils/TabBarItem.h"
#include "models/provider/CourseModel.h"
#include "models/provider/OnboardingTarget.h"
#include "models/provider/SharedModels.h"
#include "models/provider/TabBarModel.h"
#include "utils/LocalizationRefresh.h"
#include "widgets/onboarding/OnboardingImage.h"
#include "widgets/onboarding/OnboardingPage.h"
#include "widgets/onboarding/OnboardingTextColumn.h"

ExploreCoursesScreen::ExploreCoursesScreen(bool whatsNextForm, QWidget* parent) : QWidget(parent), whatsNext(whatsNextForm)
{
    setObjectName("exploreCoursesScreen");
    OnboardingBottomWidget::Options bar;
    bar.onMainPressed = [this] { mainPressed(); };
    bar.onSecondaryPressed = [this] { maybeLaterPressed(); };
    bar.secondaryTitle = QString();
    OnboardingPage::Layout layout;
    layout.media = whatsNext
        ? new OnboardingImage("assets/images/onboarding/onboarding-absolute-beginners.jpeg", OnboardingImage::Fit::height,
            Qt::AlignCenter)
        : new OnboardingImage("assets/images/onboarding/onboarding-getting-started.png", OnboardingImage::Fit::cover,
            Qt::AlignLeft | Qt::AlignVCenter);
    layout.reverseScroll = true;
    const OnboardingPage::Parts parts = OnboardingPage::build(this, layout, std::move(bar));
    frame = parts.sheet;
    texts = parts.texts;
    texts->useMediumBody();

    LocalizationRefresh::install(this, [this] {
        const AppLocalizations& text = localizations();
        // The form is fixed at construction, so a language change swaps the wording but never the
        // form.
        if (whatsNext)
            texts->setTexts(text.whatsNextTitle(), text.whatsNextBody());
        else
            texts->setTexts(text.howToGetStarted(), text.howToGetStartedBody());
        texts->bar()->setMainTitle(whatsNext ? text.absoluteBeginnersCourse() : text.gettingStartedCourse());
        texts->bar()->setSecondary(text.maybeLaterButton(), [this] { maybeLaterPressed(); });
    });
}

// The course request is set before the tab changes, because it has to be there when the tab is
// built. In the getting-started form this sets openTutorialCourseOnShow and calls finish(true); in
// the what's-next form it sets openCourse31OnShow and calls finish(false). A missing tab bar or
// course model skips only its own steps, and onboarding is finished all the same.
void ExploreCoursesScreen::mainPressed()
{
    // The course card of the requested course opens it when the Courses tab is next built.
    TabBarModel* tabBar = SharedModels::find<TabBarModel>();
    if (tabBar != nullptr)
    {
        if (whatsNext)
            tabBar->openCourse31OnShow = true;
        else
            tabBar->openTutorialCourseOnShow = true;
    }
    if (auto* courses = SharedModels::find<CourseModel>())
        courses->setSheetMusicEnabledQuietly(false);
    if (tabBar != nullptr)
        tabBar->changeSelectedTabBar(static_cast<int>(TabBarItem::courses));
    // Going on into the tutorial course is the flow's tutorial ending: the tab bar then introduces its tabs.
    finish(!whatsNext);
}

// Requests no course and no tab introduction, whichever form is shown.
void ExploreCoursesScreen::maybeLaterPressed() { finish(false); }

// The location tells the two forms apart for the onboarding model. The pages are closed even when
// no such model is registered, so the user is not held on the last page.
void ExploreCoursesScreen::finish(bool withTabBarTutorial)
{
    // The model notifies (the root shows the main layout) before the flow's pages close.
    if (auto* onboarding = SharedModels::find<OnboardingTarget>())
        onboarding->finishOnboarding(whatsNext ? whatsNextLocation : gettingStartedLocation, withTabBarTutorial);
    OnboardingNavigation::closeToFirst(this);
}
