/*
 * Builds the common page of a wizard step from a Content value and leaves the button actions to
 * the subclass through mainPressed() and secondaryPressed(). The constructor wires the bar and the
 * back arrow, and a refresh callback fills in the texts from the functions in Content. The help
 * button lies on top of the page outside its layout, so resizeEvent() has to place it.
 */
#include "ElectronicKitStepScreen.h"

#include "utils/LocalizationRefresh.h"
#include "utils/navigation/Navigator.h"
#include "widgets/dialogs/OnboardingHelpButton.h"
#include "widgets/onboarding/OnboardingBackButton.h"
#include "widgets/onboarding/OnboardingImage.h"
#include "widgets/onboarding/OnboardingPage.h"
#include "widgets/onboarding/OnboardingTextColumn.h"

ElectronicKitStepScreen::ElectronicKitStepScreen(Content content, QWidget* parent) : QWidget(parent)
{
    setObjectName(content.name);
    OnboardingBottomWidget::Options bar;
    bar.onMainPressed = [this] { mainPressed(); };
    // An empty secondaryTitle means the step has no second button. The refresh callback makes the
    // same test, since calling the empty function would throw.
    if (content.secondaryTitle)
        bar.onSecondaryPressed = [this] { secondaryPressed(); };
    OnboardingPage::Layout layout;
    layout.media = new OnboardingImage(QString::fromLatin1(content.picture), OnboardingImage::Fit::cover, Qt::AlignCenter);
    layout.ownBack = [this] { backPressed(); };
    const OnboardingPage::Parts parts = OnboardingPage::build(this, layout, std::move(bar));
    frame = parts.sheet;
    texts = parts.texts;
    help = new OnboardingHelpButton(content.helpSource, this);
    help->raise();

    // The callback keeps its own copy of content, because the constructor's parameter is gone when
    // a later language change asks for the texts again.
    LocalizationRefresh::install(this, [this, content] {
        const AppLocalizations& text = localizations();
        texts->setTexts(content.title(text), content.body(text));
        texts->bar()->setMainTitle(content.mainTitle(text));
        if (content.secondaryTitle)
            texts->bar()->setSecondary(content.secondaryTitle(text), [this] { secondaryPressed(); });
    });
}

void ElectronicKitStepScreen::backPressed()
{
    if (Navigator* navigator = Navigator::of(parentWidget()))
        navigator->popWithoutAsking();
}

void ElectronicKitStepScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Puts the button's left edge at the width minus its side and the inset, so it keeps the same
    // distance from the right edge as from the top at every window size.
    help->move(width() - OnboardingHelpButton::side - OnboardingBackButton::inset, OnboardingBackButton::inset);
    help->raise();
}
