/*
 * Builds the page that shows a playable drum kit above a text card and keeps the kit clear of that
 * card as sizes change. The constructor puts the kit in a box, hands the box to an overlay, lets
 * OnboardingPage::build assemble the page and only then tells the overlay which card to follow.
 * After that the overlay places the box by itself, with the height from kitBoxHeight. Continue and
 * back each log their event, then replace this page.
 */
#include "HowToFingerDrumScreen.h"

#include "ExploreCoursesScreen.h"
#include "FingerDrummingScreen.h"
#include "OnboardingNavigation.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "utils/LocalizationRefresh.h"
#include "widgets/drum_kit/DrumKitWidget.h"
#include "widgets/onboarding/OnboardingPage.h"
#include "widgets/onboarding/OnboardingSheetWidget.h"
#include "widgets/onboarding/OnboardingTextColumn.h"

#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Keeps the kit box 48 points below its top, centred, as high as the texts below it leave room for: it ends
// above the bottom card, which may be taller than its least height when the texts wrap.
class KitOverlay : public QWidget
{
public:
    explicit KitOverlay(QWidget* box) : box(box)
    {
        setObjectName("howToFingerDrumOverlay");
        // Reparenting makes the overlay the owner of the box.
        box->setParent(this);
    }

    void follow(QWidget* texts)
    {
        bottomCard = texts;
        texts->installEventFilter(this);
        place();
    }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A card that grows upwards moves as well as resizes, so both events count. The event is
        // only observed and still reaches the card.
        if (watched == bottomCard && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
            place();
        return QWidget::eventFilter(watched, event);
    }

private:
    void place()
    {
        // Both tops are taken in window coordinates, so the card needs no parent link to the
        // overlay, only the same window; the difference is the card's top as the overlay sees it.
        // With no card, height() is never the smallest limit in kitBoxHeight.
        const int textsTop = bottomCard ? bottomCard->mapTo(window(), QPoint(0, 0)).y() - mapTo(window(), QPoint(0, 0)).y()
                                        : height();
        const int width = HowToFingerDrumScreen::kitBoxWidth;
        box->setGeometry((this->width() - width) / 2, HowToFingerDrumScreen::kitTopMargin, width,
                         HowToFingerDrumScreen::kitBoxHeight(height(), textsTop));
        // Only the kit takes the pointer; the buttons of the bottom card stay reachable.
        setMask(QRegion(box->geometry()));
    }

    QWidget* box;
    // Turns null when the card is destroyed, so a later place() falls back to the overlay's
    // height.
    QPointer<QWidget> bottomCard;
};

} // namespace

int HowToFingerDrumScreen::kitBoxHeight(int overlayHeight, int textsTop)
{
    const int belowMargin = overlayHeight - kitTopMargin - 300;
    // For an overlay 800 high with the texts at 520, the limits are 500, 452 and 472, giving 452;
    // with the texts at 400 the last limit is 352 and wins. A very low overlay makes a limit
    // negative, which becomes 0.
    return std::max(0, std::min({ kitBoxMaxHeight, belowMargin, textsTop - kitTopMargin }));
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
    auto* overlay = new KitOverlay(box);
    layout.overlay = overlay;
    layout.ownBack = [this] { backPressed(); };
    const OnboardingPage::Parts parts = OnboardingPage::build(this, layout, std::move(bar));
    frame = parts.sheet;
    texts = parts.texts;
    // The bottom card exists only once build has returned, so following it cannot start earlier.
    overlay->follow(frame->bottomCard());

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
