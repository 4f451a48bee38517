#include "CalibrationScreen.h"

#include "OnboardingNavigation.h"
#include "utils/Clock.h"
#include "utils/LocalizationRefresh.h"
#include "widgets/onboarding/OnboardingPage.h"
#include "widgets/onboarding/OnboardingTextColumn.h"

CalibrationScreen::CalibrationScreen(const char* name, QString videoAddress, Texts texts, bool ownBackArrow, QWidget* parent)
    : QWidget(parent), video(std::move(videoAddress)), createdMs(Clock::shared().elapsedMs())
{
    setObjectName(name);
    OnboardingBottomWidget::Options bar;
    bar.onMainPressed = [this] { continuePressed(); };
    if (texts.secondary)
        bar.onSecondaryPressed = [this] { backPressed(); };
    OnboardingPage::Layout layout;
    layout.media = OnboardingPage::videoArea("calibrationVideo");
    if (ownBackArrow)
        layout.ownBack = [this] { backPressed(); };
    const OnboardingPage::Parts parts = OnboardingPage::build(this, layout, std::move(bar));
    frame = parts.sheet;
    column = parts.texts;

    LocalizationRefresh::install(this, [this, texts] {
        const AppLocalizations& text = localizations();
        column->setTexts(texts.title(text), texts.body(text));
        column->bar()->setMainTitle(text.continueButton());
        if (texts.secondary)
            column->bar()->setSecondary(texts.secondary(text), [this] { backPressed(); });
    });
}

qint64 CalibrationScreen::seconds() const { return OnboardingNavigation::secondsSince(createdMs); }
