/*
 * Builds the join card and opens the account pages from it. The constructor creates the frame,
 * description and two buttons without any text; refresh() later fills in the localized texts and
 * can run again whenever they change. Both buttons push a new modal page on the navigator found
 * from this card, and the log-in one records an event first.
 */
#include "ProfileCreationCard.h"

#include "ProfileCardFrame.h"
#include "models/enums/SignUpLocation.h"
#include "screens/account/AccountRequests.h"
#include "screens/account/CreateAccountScreen.h"
#include "screens/account/LoginScreen.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixButton.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The description is created as a child of the card, so the card must stay declared before it in
// the class: members are initialised in the order of declaration.
ProfileCreationCard::ProfileCreationCard(QWidget* parent)
    : QWidget(parent), card(new ProfileCardFrame(this)), description(new QLabel(card))
{
    setObjectName(QStringLiteral("profileCreationCard"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
    description->setObjectName(QStringLiteral("joinDescription"));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignCenter);
    description->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
    card->content()->addWidget(description);
    card->content()->addSpacing(16);
    createAccount = new TambrixButton({ .style = TambrixButtonStyle::primary, .size = TambrixButtonSize::regular,
                                          .onPressed = [this] { TambrixNavigator::push(this, new CreateAccountScreen, { .showModal = true }); } },
                                      card);
    createAccount->setObjectName(QStringLiteral("joinCreateAccount"));
    card->content()->addWidget(createAccount);
    card->content()->addSpacing(8);
    logIn = new QPushButton(card);
    logIn->setObjectName(QStringLiteral("joinLogIn"));
    logIn->setFlat(true);
    logIn->setCursor(Qt::PointingHandCursor);
    logIn->setFont(Theme::text(Theme::TextRole::titleSmall).font());
    logIn->setStyleSheet(QStringLiteral("QPushButton { color: #007FD5; border: none; background: transparent; }"));
    connect(logIn, &QPushButton::clicked, this, [this] { openLogIn(); });
    card->content()->addWidget(logIn, 0, Qt::AlignHCenter);
    // Installed last, because refresh() uses createAccount and logIn, which point nowhere until
    // they are built above.
    LocalizationRefresh::install(this, [this] { refresh(); });
}

void ProfileCreationCard::refresh()
{
    // Without localizations at hand the texts stay as they are.
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = localizations();
    card->setTitle(texts.joinNowTitle(), Qt::AlignHCenter);
    description->setText(texts.joinCommunityDescription());
    createAccount->setTitle(texts.createAccountButtonTitle());
    logIn->setText(texts.logInButtonTitle());
}

void ProfileCreationCard::openLogIn()
{
    // Logged before the page is pushed, with the account location as the place of the tap.
    AccountRequests::logEvent(QStringLiteral("log_in_tapped"),
                              { { QStringLiteral("location"), signUpLocationName(SignUpLocation::account) } });
    TambrixNavigator::push(this, new LoginScreen, { .showModal = true });
}
