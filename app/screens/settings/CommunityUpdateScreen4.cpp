/*
 * Collects a picture and a date of birth from a newly registered user. The body is thrown away and
 * built anew on each change of the user model or the language, so what it shows comes from the
 * stored user rather than from the widgets. Picking a date goes from openDatePicker, which
 * remembers the choice, to userChanged, which sends it and rebuilds once the request has ended.
 * Both bottom buttons run leave, which closes two pages.
 */
#include "CommunityUpdateScreen4.h"

#include "CommunityUpdateHooks.h"
#include "LocalizationScope.h"
#include "models/provider/UserModel.h"
#include "screens/account/SettingsHooks.h"
#include "utils/LocaleFormats.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"
#include "widgets/settings/TransparentScrollArea.h"
#include "widgets/PageScaffold.h"
#include "widgets/ProfileWidget.h"
#include "widgets/dialogs/PopupColumn.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/settings/BirthDatePopup.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor linkBlue(0, 127, 213);

QLabel* wrapped(Theme::TextRole role, const QString& text, QWidget* parent)
{
    QLabel* label = PopupColumn::styledLabel(text, role, parent);
    label->setWordWrap(true);
    return label;
}

std::optional<QDate> storedDate(const UserModel& user)
{
    // Signed out and no stored date look the same to callers: both give no value.
    if (!user.user() || !user.user()->dateOfBirth)
        return std::nullopt;
    // The calendar day as the server wrote it: shifting it into the local zone could move it a day.
    return user.user()->dateOfBirth->date();
}

} // namespace

CommunityUpdateScreen4::CommunityUpdateScreen4(QWidget* signUp, UserModel& userModel, QWidget* parent)
    : QWidget(parent), signUpPage(signUp), user(userModel)
{
    setObjectName(QStringLiteral("communityUpdateScreen4"));
    body = new QWidget;
    column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    auto* scroll = new TransparentScrollArea(body);
    auto* frame = new QWidget;
    auto* frameColumn = new QVBoxLayout(frame);
    frameColumn->setContentsMargins(0, 0, 0, 0);
    frameColumn->addWidget(scroll, 1);
    bottom = new OnboardingBottomWidget({ .mainTitle = QString(), .onMainPressed = [this] { leave(); }, .mainEnabled = true, .secondaryTitle = std::nullopt, .onSecondaryPressed = {}, .pinnedToBottom = false }, frame);
    frameColumn->addWidget(bottom);
    page = new PageScaffold({ .title = QString(), .backgroundColor = QColor(0xFFEFEFEF), .child = frame }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    connect(&user, &UserModel::changed, this, &CommunityUpdateScreen4::rebuild);
    LocalizationRefresh::install(this, [this] { rebuild(); });
}

// Makes the body anew from the current user. Pointers to widgets in the column are valid only
// until the next call, so code outside must fetch them again through the accessors.
void CommunityUpdateScreen4::rebuild()
{
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = localizations();
    page->setTitle(texts.accountSettingsTitle());
    // Taking an item out hands it to the caller, so both the widget and its layout item are
    // deleted. Spacings and stretches have no widget, and deleting null is harmless.
    while (QLayoutItem* item = column->takeAt(0))
    {
        delete item->widget();
        delete item;
    }
    // Cleared at once because the objects are gone; if the user is signed out, the early return
    // below leaves them null.
    dateOfBirthRow = nullptr;
    dateValue = nullptr;

    const std::optional<User>& record = user.user();
    // Both the date and the picture address must be present: a user with a picture and no date
    // still gets the skip button.
    const bool complete = record && record->dateOfBirth && record->profilePictureUrl;
    bottom->setMainTitle(texts.doneTitle());
    bottom->mainButton()->setButtonEnabled(complete);
    if (complete)
        bottom->setSecondary(std::nullopt, {});
    else
        bottom->setSecondary(texts.maybeLaterButton(), [this] { leave(); });
    if (!record)
        return; // signed out: the body stays empty

    if (QWidget* picture = CommunityUpdateHooks::shared().profilePicture(record->profilePictureUrl, 60))
        column->addWidget(picture, 0, Qt::AlignHCenter);
    auto* change = new QPushButton(texts.changeProfilePictureTitle(), body);
    change->setObjectName(QStringLiteral("changeProfilePicture"));
    change->setFlat(true);
    change->setCursor(Qt::PointingHandCursor);
    change->setFont(Theme::text(Theme::TextRole::titleSmall).font());
    change->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; background: transparent; }").arg(linkBlue.name()));
    connect(change, &QPushButton::clicked, this, [this] {
        // Looked up at the time of the click, since the user may have signed out after the button
        // was made.
        if (user.user())
            CommunityUpdateHooks::shared().changeProfilePicture(this, *user.user());
    });
    column->addWidget(change, 0, Qt::AlignHCenter);
    QLabel* pictureNote = wrapped(Theme::TextRole::bodyMedium, texts.changeProfilePictureDescription(), body);
    pictureNote->setAlignment(Qt::AlignHCenter);
    column->addWidget(pictureNote);
    column->addSpacing(16);

    column->addWidget(wrapped(Theme::TextRole::titleMedium, texts.addDateOfBirthTitle(), body));
    column->addWidget(wrapped(Theme::TextRole::bodyMedium, texts.addDateOfBirthDescription(), body));
    const std::optional<QDate> stored = storedDate(user);
    // Without a localization scope around the page, the date is written in the default locale.
    const LocalizationScope* scope = LocalizationScope::of(this);
    dateValue = PopupColumn::styledLabel(stored ? LocaleFormats::numericDate(*stored, scope != nullptr ? scope->locale() : QLocale())
                                                : QStringLiteral("-"),
                                         Theme::TextRole::bodyLarge, nullptr);
    dateValue->setObjectName(QStringLiteral("dateOfBirthValue"));
    dateOfBirthRow = new ProfileWidget({ .label = texts.dateOfBirthTitle(), .content = dateValue,
                                         .onPressed = [this] { openDatePicker(); } },
                                       body);
    dateOfBirthRow->setObjectName(QStringLiteral("dateOfBirthRow"));
    column->addWidget(dateOfBirthRow);
    column->addSpacing(16);

    column->addWidget(wrapped(Theme::TextRole::titleMedium, texts.privacySettingsTitle(), body));
    column->addWidget(wrapped(Theme::TextRole::bodyMedium, texts.switchPrivateAccountDescription(), body));
    column->addStretch(1);
}

QCoro::Task<> CommunityUpdateScreen4::openDatePicker()
{
    // Watches for the page being destroyed while the popup is open; after the wait, members may be
    // touched only if it is still set.
    QPointer<CommunityUpdateScreen4> self(this);
    // Named arguments: g++ 12 mishandles temporaries passed to a coroutine inside co_await.
    std::optional<QDate> stored = storedDate(user);
    // Each call overwrites the last choice and saves nothing. Turning to 4 March and then to 5
    // March leaves 5 March, and that one date is sent after the popup closes.
    BirthDatePopup::Change remember = [self](QDate date) {
        if (self)
            self->picked = date;
    };
    co_await BirthDatePopup::show(this, std::move(stored), std::move(remember));
    if (self)
        co_await userChanged();
}

QCoro::Task<> CommunityUpdateScreen4::userChanged()
{
    // Leaves when nothing was picked, so merely opening and closing the popup on a fresh page
    // sends no request. A call made during a running save is dropped too, while its date stays in
    // picked.
    if (saving || !picked)
        co_return;
    saving = true;
    rebuild();
    QPointer<CommunityUpdateScreen4> self(this);
    UpdateUserRequest request;
    // Only the date is set in the request. It is read before the wait, so a date picked during the
    // save does not alter what is being sent.
    request.dateOfBirth = BirthDatePopup::requestText(*picked);
    try
    {
        co_await SettingsHooks::shared().updateUser(std::move(request));
    }
    catch (...)
    {
        // Silent: the stored user is unchanged and the picked date stays for the next close of the popup.
    }
    // Reached after success and failure alike. The page may have been closed during the request,
    // and then neither the flag nor the widgets exist any more.
    if (!self)
        co_return;
    // Must be reset after a failure as well, or later dates would be turned away by the check at
    // the top.
    saving = false;
    rebuild();
}

// Prefers the navigator of the sign-up page and falls back to this page's own when that page is
// gone. The first pop takes this page off and the second the location page beneath it, so it
// relies on the two being stacked in that order.
void CommunityUpdateScreen4::leave()
{
    // This page and the location page, on the sign-up page's navigator.
    if (Navigator* navigator = signUpPage ? Navigator::of(signUpPage) : Navigator::of(this))
    {
        navigator->pop();
        navigator->pop();
    }
}
