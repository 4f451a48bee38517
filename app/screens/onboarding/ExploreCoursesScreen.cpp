#include "ExploreCoursesScreen.h"

#include "OnboardingNavigation.h"
#include "models/provider/CourseModel.h"
#include "models/provider/OnboardingTarget.h"
#include "models/provider/SharedModels.h"
#include "utils/LocalizationRefresh.h"
#include "widgets/onboarding/OnboardingImage.h"
#include "widgets/onboarding/OnboardingPage.h"
#include "widgets/onboarding/OnboardingTextColumn.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(exploreCoursesLog, "tambrix.onboarding.explore")

namespace {

ExploreCoursesScreen::CourseRequest& courseRequest()
{
    static ExploreCoursesScreen::CourseRequest request;
    return request;
}

} // namespace

void ExploreCoursesScreen::setCourseRequest(CourseRequest request) { courseRequest() = std::move(request); }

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
        if (whatsNext)
            texts->setTexts(text.whatsNextTitle(), text.whatsNextBody());
        else
            texts->setTexts(text.howToGetStarted(), text.howToGetStartedBody());
        texts->bar()->setMainTitle(whatsNext ? text.absoluteBeginnersCourse() : text.gettingStartedCourse());
        texts->bar()->setSecondary(text.maybeLaterButton(), [this] { maybeLaterPressed(); });
    });
}

void ExploreCoursesScreen::mainPressed()
{
    if (courseRequest())
        courseRequest()(whatsNext);
    else
        qCInfo(exploreCoursesLog) << "No tab bar to open the course in";
    if (auto* courses = SharedModels::find<CourseModel>())
        courses->setSheetMusicEnabledQuietly(false);
    finish();
}

void ExploreCoursesScreen::maybeLaterPressed() { finish(); }

void ExploreCoursesScreen::finish()
{
    // The model notifies (the root shows the main layout) before the flow's pages close.
    if (auto* onboarding = SharedModels::find<OnboardingTarget>())
        onboarding->finishOnboarding(whatsNext ? whatsNextLocation : gettingStartedLocation);
    OnboardingNavigation::closeToFirst(this);
}
