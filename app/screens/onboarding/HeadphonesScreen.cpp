#include "HeadphonesScreen.h"

#include "OnboardingNavigation.h"
#include "OnboardingPageFactory.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModels.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "utils/LocalizationRefresh.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/onboarding/OnboardingImage.h"
#include "widgets/onboarding/OnboardingSheetWidget.h"
#include "widgets/onboarding/OnboardingTextColumn.h"

#include <QVBoxLayout>

HeadphonesScreen::HeadphonesScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName("headphonesScreen");
    OnboardingAnalytics::headphonesScreenPresented();

    OnboardingBottomWidget::Options bar;
    bar.onMainPressed = [this] { continuePressed(); };
    bar.pinnedToBottom = true;
    texts = new OnboardingTextColumn(new OnboardingBottomWidget(std::move(bar)));
    OnboardingSheetWidget::Options sheet;
    sheet.media = new OnboardingImage(
        "assets/images/onboarding/onboarding-headphones.png", OnboardingImage::Fit::height, Qt::AlignCenter);
    sheet.content = texts;
    frame = new OnboardingSheetWidget(sheet);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    LocalizationRefresh::install(this, [this] {
        texts->setTexts(localizations().wiredHeadphonesTitle());
        texts->bar()->setMainTitle(localizations().continueButton());
    });
}

void HeadphonesScreen::continuePressed()
{
    const SensorsTarget* sensors = SharedModels::find<SensorsTarget>();
    QWidget* next = nullptr;
    if (sensors != nullptr && sensors->korvanta2Connected())
        next = OnboardingPageFactory::create(OnboardingPageFactory::Page::calibrateSensors);
    else if (sensors != nullptr && sensors->deviceCount() > 0)
        next = OnboardingPageFactory::create(OnboardingPageFactory::Page::exploreCourses);
    else
        next = OnboardingPageFactory::create(OnboardingPageFactory::Page::fingerDrumming);
    OnboardingNavigation::open(this, next, OnboardingNavigation::replacing());
}
