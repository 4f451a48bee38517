#include "HowToFingerDrumScreen.h"

#include "ExploreCoursesScreen.h"
#include "FingerDrummingScreen.h"
#include "OnboardingNavigation.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "utils/LocalizationRefresh.h"
#include "widgets/drum_kit/DrumKitWidget.h"
#include "widgets/onboarding/OnboardingPage.h"
#include "widgets/onboarding/OnboardingTextColumn.h"

#include <QVBoxLayout>

#include <algorithm>

namespace {

// Keeps the kit box 48 points below its top, centred, as wide as the height allows.
class KitOverlay : public QWidget
{
public:
    explicit KitOverlay(QWidget* box) : box(box)
    {
        setObjectName("howToFingerDrumOverlay");
        box->setParent(this);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const int width = HowToFingerDrumScreen::kitBoxWidth(height());
        box->setGeometry((this->width() - width) / 2, HowToFingerDrumScreen::kitTopMargin, width,
                         HowToFingerDrumScreen::kitBoxHeight);
        // Only the kit takes the pointer; the buttons of the bottom card stay reachable.
        setMask(QRegion(box->geometry()));
    }

private:
    QWidget* box;
};

} // namespace

int HowToFingerDrumScreen::kitBoxWidth(int overlayHeight)
{
    return std::max(0, std::min(kitBoxMaxWidth, overlayHeight - kitTopMargin - 300));
}

HowToFingerDrumScreen::HowToFingerDrumScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName("howToFingerDrumScreen");
    OnboardingAnalytics::howToFingerDrumPresented();

    box = new QWidget;
    box->setObjectName("howToFingerDrumKitBox");
    // The playable kit with its default options, finger pads included while finger drumming is on.
    auto* holder = new QVBoxLayout(box);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(new DrumKitWidget(DrumKitWidget::Inputs {}));

    OnboardingBottomWidget::Options bar;
    bar.onMainPressed = [this] { continuePressed(); };
    OnboardingPage::Layout layout;
    layout.media = OnboardingPage::greySurface();
    layout.overlay = new KitOverlay(box);
    layout.ownBack = [this] { backPressed(); };
    const OnboardingPage::Parts parts = OnboardingPage::build(this, layout, std::move(bar));
    frame = parts.sheet;
    texts = parts.texts;

    LocalizationRefresh::install(this, [this] {
        texts->setTexts(localizations().howToFingerDrumTitle(), localizations().howToFingerDrumBody());
        texts->bar()->setMainTitle(localizations().continueButton());
    });
}

void HowToFingerDrumScreen::continuePressed()
{
    OnboardingAnalytics::howToFingerDrumContinueTapped();
    OnboardingNavigation::open(this, new ExploreCoursesScreen(false), OnboardingNavigation::replacing());
}

void HowToFingerDrumScreen::backPressed()
{
    OnboardingAnalytics::howToFingerDrumBackTapped();
    OnboardingNavigation::open(this, new FingerDrummingScreen, OnboardingNavigation::replacing());
}
