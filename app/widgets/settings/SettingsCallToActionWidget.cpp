/*
 * Shows the invitation to join, and hides it once the user is verified. Both a change of the user
 * model and LocalizationRefresh lead to refresh, which sets the visibility and the three texts.
 * Each button first logs an event and then pushes its screen as a modal. The model is held by
 * reference, so it must outlive this widget.
 */
#include "SettingsCallToActionWidget.h"

#include "models/enums/SignUpLocation.h"
#include "models/provider/UserModel.h"
#include "screens/account/AccountRequests.h"
#include "screens/account/CreateAccountScreen.h"
#include "screens/account/LoginScreen.h"
#include "screens/account/SettingsRows.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixButton.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shared by both events, so they report the same location.
const QString accountLocation = signUpLocationName(SignUpLocation::account);

} // namespace

SettingsCallToActionWidget::SettingsCallToActionWidget(UserModel& userModel, QWidget* parent) : QWidget(parent), user(userModel)
{
    setObjectName(QStringLiteral("settingsCallToAction"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 24, 0, 16);
    column->setSpacing(0);
    title = new QLabel(this);
    title->setFont(Theme::text(Theme::TextRole::titleMedium).font());
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addSpacing(16);
    // No title is given here; refresh supplies it, as it does for the label and the log-in link.
    createAccount = new TambrixButton({ .style = TambrixButtonStyle::primary, .size = TambrixButtonSize::regular,
                                          .onPressed = [this] { openCreateAccount(); } },
                                      this);
    createAccount->setObjectName(QStringLiteral("joinCreateAccount"));
    column->addWidget(createAccount);
    column->addSpacing(8);
    logIn = new QPushButton(this);
    logIn->setObjectName(QStringLiteral("joinLogIn"));
    logIn->setFlat(true);
    logIn->setCursor(Qt::PointingHandCursor);
    logIn->setFont(Theme::text(Theme::TextRole::titleSmall).font());
    logIn->setStyleSheet(QStringLiteral("QPushButton { color: #007FD5; border: none; background: transparent; }"));
    connect(logIn, &QPushButton::clicked, this, [this] { openLogIn(); });
    column->addWidget(logIn, 0, Qt::AlignHCenter);

    // Logging in, or any other change the model signals, can show or hide the card while the page
    // stays open.
    connect(&user, &UserModel::changed, this, &SettingsCallToActionWidget::refresh);
    LocalizationRefresh::install(this, [this] { refresh(); });
    // Sets the right visibility at construction, without depending on when the first refresh
    // comes.
    setVisible(!SettingsRows::isVerified(user.user()));
}

void SettingsCallToActionWidget::refresh()
{
    // Done before the check for localizations, so the visibility follows the user even when the
    // texts cannot be fetched yet.
    setVisible(!SettingsRows::isVerified(user.user()));
    // The model's signal can arrive while no localizations are available; the texts then stay as
    // they are until a later refresh.
    if (!LocalizationRefresh::available(this))
        return;
    title->setText(localizations().joinNowTitle());
    createAccount->setTitle(localizations().createAccountButtonTitle());
    logIn->setText(localizations().logInButtonTitle());
}

void SettingsCallToActionWidget::openCreateAccount()
{
    // Logged at the tap, before the screen opens, so the event counts taps and not completed
    // sign-ups.
    AccountRequests::logEvent(QStringLiteral("create_account_tapped"), { { QStringLiteral("location"), accountLocation } });
    TambrixNavigator::push(this, new CreateAccountScreen, { .showModal = true });
}

void SettingsCallToActionWidget::openLogIn()
{
    AccountRequests::logEvent(QStringLiteral("log_in_tapped"), { { QStringLiteral("location"), accountLocation } });
    TambrixNavigator::push(this, new LoginScreen, { .showModal = true });
}
