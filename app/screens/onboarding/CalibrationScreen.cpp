/*
 * Assembles the common frame of the calibration pages from a clip, a set of text functions and a
 * placement. Presses are routed to the virtual continuePressed and backPressed of the concrete
 * page, while the texts are filled in separately by a localization callback. The page's creation
 * time is kept for the durations that the concrete pages report.
 */
#include "CalibrationScreen.h"

#include "OnboardingNavigation.h"
#include "utils/Clock.h"
#include "utils/LocalizationRefresh.h"
#include "widgets/onboarding/OnboardingPage.h"
#include "widgets/onboarding/OnboardingTextColumn.h"
#include "widgets/onboarding/OnboardingVideoArea.h"
#include "widgets/onboarding/OnboardingVideoOverlay.h"

CalibrationScreen::CalibrationScreen(const char* name, QString videoAddress, Texts texts, bool ownBackArrow,
                                     VideoPlacement placement, QWidget* parent)
    : QWidget(parent), video(std::move(videoAddress)), createdMs(Clock::shared().elapsedMs())
{
    setObjectName(name);
    OnboardingBottomWidget::Options bar;
    // The virtual call happens at the press, when the derived page is complete, and not during
    // this constructor.
    bar.onMainPressed = [this] { continuePressed(); };
    if (texts.secondary)
        bar.onSecondaryPressed = [this] { backPressed(); };
    OnboardingPage::Layout layout;
    if (placement == VideoPlacement::overlay)
    {
        auto* overlay = new OnboardingVideoOverlay(video);
        view = overlay->view();
        layout.media = OnboardingPage::greySurface();
        layout.overlay = overlay;
        layout.overlayInSafeArea = false;
    }
    else
    {
        // Any placement other than overlay comes here, and all but mediaBottomWhenShort anchor at
        // the top.
        auto* area = new OnboardingVideoArea(video, placement == VideoPlacement::mediaBottomWhenShort
                ? OnboardingVideoArea::Anchor::bottomWhenShort
                : OnboardingVideoArea::Anchor::top);
        view = area->view();
        layout.media = area;
    }
    if (ownBackArrow)
        layout.ownBack = [this] { backPressed(); };
    const OnboardingPage::Parts parts = OnboardingPage::build(this, layout, std::move(bar));
    frame = parts.sheet;
    column = parts.texts;

    // Installed after column is set, because the callback writes to it. It holds its own copy of
    // texts, since the constructor's parameter is gone by the time of a later language change.
    LocalizationRefresh::install(this, [this, texts] {
        const AppLocalizations& text = localizations();
        column->setTexts(texts.title(text), texts.body(text));
        column->bar()->setMainTitle(text.continueButton());
        if (texts.secondary)
            column->bar()->setSecondary(texts.secondary(text), [this] { backPressed(); });
    });
}

qint64 CalibrationScreen::seconds() const { return OnboardingNavigation::secondsSince(createdMs); }
