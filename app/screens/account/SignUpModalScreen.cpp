/*
 * Hosts the signed-out account content on a background-filled page and gives it a button that logs
 * the skip with the onboarding location and then closes the page.
 */
#include "SignUpModalScreen.h"

#include "AccountRequests.h"
#include "AccountSignedOutScreen.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/PageLife.h"
#include "utils/styles/Theme.h"

#include <QPushButton>
#include <QVBoxLayout>

SignUpModalScreen::SignUpModalScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("signUpModalScreen"));
    // A child widget paints no background of its own by default; without this fill the palette
    // colour set below would not show.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Theme::background);
    setPalette(palette);

    auto* close = new QPushButton(AppLocalization::instance().closeTitle());
    close->setObjectName(QStringLiteral("signUpModalClose"));
    close->setFlat(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setFont(Theme::text(Theme::TextRole::labelLarge).font());
    close->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; padding: 10px 0; }").arg(Theme::grey.name()));
    // The page is the connection's context object, so the handler is dropped when the page is
    // destroyed, even if the button were to outlive it.
    connect(close, &QPushButton::clicked, this, [this] {
        AccountRequests::logEvent(QStringLiteral("skip_log_in_tapped"),
                                  { { QStringLiteral("location"), signUpLocationName(SignUpLocation::onboarding) } });
        PageLife::close(this);
    });
    signedOut = new AccountSignedOutScreen(close, SignUpLocation::onboarding, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(signedOut);
}
