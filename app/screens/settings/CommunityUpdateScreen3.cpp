/*
 * Asks a newly registered user for a location and leads on to the next page. The location editor
 * comes from the shared hooks and works on the user model; when that model signals a change,
 * refresh decides again whether the main button is enabled and whether a way to skip is offered.
 * Both buttons run next, so an incomplete location does not block the user.
 */
#include "CommunityUpdateScreen3.h"

#include "CommunityUpdateHooks.h"
#include "CommunityUpdateScreen4.h"
#include "models/provider/UserModel.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/settings/TransparentScrollArea.h"
#include "widgets/PageScaffold.h"
#include "widgets/dialogs/PopupColumn.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"

#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

CommunityUpdateScreen3::CommunityUpdateScreen3(QWidget* signUp, bool, UserModel& userModel, QWidget* parent)
    : QWidget(parent), signUpPage(signUp), user(userModel)
{
    setObjectName(QStringLiteral("communityUpdateScreen3"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    heading = PopupColumn::styledLabel(QString(), Theme::TextRole::titleLarge, content);
    heading->setWordWrap(true);
    column->addWidget(heading);
    description = PopupColumn::styledLabel(QString(), Theme::TextRole::bodyLarge, content);
    description->setWordWrap(true);
    column->addWidget(description);
    // The hook may return null, in which case the page keeps its heading and description and has
    // no editor.
    if (QWidget* editor = CommunityUpdateHooks::shared().locationEditor(user))
    {
        // The editor is made without a parent, so the page's content takes ownership of it here.
        editor->setParent(content);
        column->addWidget(editor);
    }
    column->addStretch(1);

    auto* scroll = new TransparentScrollArea(content);
    auto* frame = new QWidget;
    auto* frameColumn = new QVBoxLayout(frame);
    frameColumn->setContentsMargins(0, 0, 0, 0);
    frameColumn->addWidget(scroll, 1);
    bottom = new OnboardingBottomWidget({ .mainTitle = QString(), .onMainPressed = [this] { next(); }, .mainEnabled = true, .secondaryTitle = std::nullopt, .onSecondaryPressed = {}, .pinnedToBottom = false }, frame);
    frameColumn->addWidget(bottom);
    page = new PageScaffold({ .title = QString(), .backgroundColor = QColor(0xFFEFEFEF), .child = frame }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    connect(&user, &UserModel::changed, this, &CommunityUpdateScreen3::refresh);
    // Coming back to the window (after editing elsewhere) shows the page anew.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &CommunityUpdateScreen3::refresh);
    LocalizationRefresh::install(this, [this] { refresh(); });
}

// Each optional is tested before it is read, so a signed-out user simply counts as incomplete. A
// country with an empty city gives false; a city without a country does too.
bool CommunityUpdateScreen3::locationComplete(const UserModel& user)
{
    const std::optional<User>& record = user.user();
    return record && record->city && !record->city->isEmpty() && record->countryCode;
}

void CommunityUpdateScreen3::refresh()
{
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = localizations();
    page->setTitle(texts.accountSettingsTitle());
    heading->setText(texts.updateLocationTitle());
    description->setText(texts.updateLocationDescription());
    const bool complete = locationComplete(user);
    bottom->setMainTitle(texts.nextTitle());
    bottom->mainButton()->setButtonEnabled(complete);
    // The skip button exists only while the main one is disabled, so there is one working way
    // forward at a time. Both cases must set it, since the previous refresh may have left the
    // other state.
    if (complete)
        bottom->setSecondary(std::nullopt, {});
    else
        bottom->setSecondary(texts.maybeLaterButton(), [this] { next(); });
}

void CommunityUpdateScreen3::next()
{
    // The pointer clears itself when the sign-up page is destroyed; with no page left to navigate
    // from, the press does nothing.
    if (signUpPage.isNull())
        return;
    TambrixNavigator::push(signUpPage, new CommunityUpdateScreen4(signUpPage, user));
}
