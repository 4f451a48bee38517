/*
 * Shows the user's profile as editable rows and saves each finished edit on its own, without a
 * save button. Data comes in through UserModel: its changed signal runs refresh(), which switches
 * from the waiting page to the form and updates picture, location and birth date. Edits go out
 * through fieldCompleted() or openBirthDatePicker(), which both end in userChanged(); that
 * coroutine compares the fields with the stored user and sends only the differences. The form
 * state gates this path: while it holds an error, nothing is sent. The model is held by reference
 * and must outlive the page.
 */
#include "EditProfileScreen.h"

#include "AccountRequests.h"
#include "EditProfileHooks.h"
#include "models/classes/CatalogueCountryTable.h"
#include "models/enums/FormValidationStateExtension.h"
#include "models/enums/utils/TambrixTextInputExtension.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "services/api/services/UserApiService.h"
#include "utils/AppLocalization.h"
#include "utils/LocaleFormats.h"
#include "utils/styles/DrawnLineHeight.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "LocalizationScope.h"
#include "widgets/ProfileWidget.h"
#include "widgets/account/AccountForm.h"
#include "widgets/account/ProfilePictureSheet.h"
#include "widgets/account/ValidationWidget.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixProgressIndicator.h"
#include "widgets/elements/TambrixTextField.h"
#include "widgets/settings/BirthDatePopup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Makes the right-aligned value label of a row, limited to the given number of lines.
QLabel* rowValue(QWidget* parent, int lines)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
    label->setWordWrap(lines > 1);
    label->setMaximumHeight(drawnLineHeight(label->font()) * lines + 2);
    // Lets clicks on the label pass through to the row around it, so the row can react to them.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The stored birth date is a calendar date sent as midnight "Z": its date part is shown as it is.
std::optional<QDate> storedBirthDate(const std::optional<User>& user)
{
    if (!user || !user->dateOfBirth || !user->dateOfBirth->isValid())
        return std::nullopt;
    // Reading the date in UTC keeps the day fixed: midnight "Z" on 1 May would be 30 April in a
    // zone five hours behind.
    return user->dateOfBirth->toUTC().date();
}

} // namespace

// Returns null when no UserModel is registered, so the caller must check the result.
EditProfileScreen* EditProfileScreen::build()
{
    UserModel* model = SharedModels::find<UserModel>();
    return model != nullptr ? new EditProfileScreen(*model) : nullptr;
}

EditProfileScreen::EditProfileScreen(UserModel& userModel, QWidget* parent) : QWidget(parent), user(userModel)
{
    setObjectName(QStringLiteral("editProfileScreen"));
    pages = new QStackedWidget;
    auto* waiting = new QWidget;
    auto* centre = new QVBoxLayout(waiting);
    centre->addWidget(new TambrixProgressIndicator(24, TambrixProgressIndicator::Brightness::light, std::nullopt, waiting), 0,
                      Qt::AlignCenter);
    // The order of these two pages matters: refresh() selects index 0 for waiting and index 1 for
    // the form.
    pages->addWidget(waiting);
    pages->addWidget(buildForm());

    auto* frame = new PageScaffold({ .title = AppLocalization::instance().editProfileTitle(), .backgroundColor = background,
                                     .child = pages },
                                   this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // The signal reports later changes only, so refresh() is also called once directly. Both must
    // come after buildForm(), which creates the labels and the picture slot that refresh() fills.
    connect(&user, &UserModel::changed, this, [this] { refresh(); });
    refresh();
}

// Creates every row of the form once; the values that follow the user are filled in by refresh().
QWidget* EditProfileScreen::buildForm()
{
    const AppLocalizations& texts = AppLocalization::instance();
    auto* scroll = new QScrollArea;
    AccountForm::makeScrolling(scroll);
    auto* body = new QWidget;
    QVBoxLayout* column = AccountForm::column(body, QMargins(16, 0, 16, 0));
    column->addWidget(AccountForm::gap(32, body));
    // Stays empty until the first refresh() with a user, and keeps the picture's place above the
    // button whenever the picture is replaced.
    pictureSlot = new QVBoxLayout;
    pictureSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(pictureSlot);
    changePicture = AccountForm::linkButton(texts.changeProfilePictureTitle(), body);
    changePicture->setObjectName(QStringLiteral("changeProfilePictureButton"));
    changePicture->setFont(Theme::text(Theme::TextRole::titleMedium).font());
    changePicture->setContentsMargins(16, 16, 16, 16);
    // Adds the 16 pixels above and below the text to the minimum height: a hint of 20 gives 52.
    changePicture->setMinimumHeight(changePicture->sizeHint().height() + 32);
    connect(changePicture, &QPushButton::clicked, this, [this] {
        // The user is optional in the model and must be checked before it is dereferenced.
        if (user.user())
            ProfilePictureSheet::changeProfilePicture(this, *user.user());
    });
    column->addWidget(changePicture, 0, Qt::AlignHCenter);
    // The banner's callback clears the state through setFormState(), which also lifts the block on
    // saving.
    validation = new ValidationWidget(ValidationState::error, [this] { setFormState(std::nullopt); }, {}, body);
    column->addWidget(validation);
    column->addWidget(AccountForm::gap(24, body));

    // Builds a text row and returns both field and row. A press anywhere on the row puts the
    // cursor in its field, and the end of editing leads to fieldCompleted() with the event name of
    // that row.
    const auto textRow = [this, body, column](TambrixTextInput kind, const QString& rowLabel, const QString& fieldLabel,
                                              const QString& hint, const QString& event, const QString& objectName) {
        auto* field = new TambrixTextField({ .hintText = hint, .labelText = fieldLabel, .input = kind,
                                             .style = TextFieldStyle::inlineEnd },
                                           body);
        field->setObjectName(objectName);
        auto* row = new ProfileWidget({ .label = rowLabel, .content = field,
                                        .onPressed = [field] { field->lineEdit()->setFocus(); } },
                                      body);
        // Qt emits this on Return as well as when the field loses focus, so leaving a field is
        // enough to save it.
        connect(field->lineEdit(), &QLineEdit::editingFinished, this, [this, field, event] { fieldCompleted(field, event); });
        column->addWidget(row);
        column->addWidget(AccountForm::gap(8, body));
        return std::pair { field, row };
    };
    std::tie(name, nameProfileRow) = textRow(TambrixTextInput::name, texts.nameLabel(), texts.fullNameLabel(),
                                             texts.fullNameHint(), QStringLiteral("name_changed"), QStringLiteral("nameField"));
    // The row of the username is not needed later, so only its field is kept.
    std::tie(username, std::ignore) = textRow(TambrixTextInput::username, texts.usernameLabel(), texts.usernameLabel(),
                                              texts.usernameHint(), QStringLiteral("username_changed"), QStringLiteral("usernameField"));

    locationLabel = rowValue(body, 2);
    locationLabel->setObjectName(QStringLiteral("locationText"));
    locationProfileRow = new ProfileWidget({ .label = texts.locationTitle(), .content = locationLabel, .disclosure = true,
                                             .onPressed = [this] { EditProfileHooks::shared().openLocationEditor(this); } },
                                           body);
    locationProfileRow->setObjectName(QStringLiteral("locationRow"));
    column->addWidget(locationProfileRow);
    column->addWidget(AccountForm::gap(8, body));

    birthDateLabel = rowValue(body, 1);
    birthDateLabel->setObjectName(QStringLiteral("birthDateText"));
    birthDateProfileRow = new ProfileWidget({ .label = texts.dateOfBirthTitle(), .content = birthDateLabel,
                                              .onPressed = [this] { openBirthDatePicker(); } },
                                            body);
    birthDateProfileRow->setObjectName(QStringLiteral("birthDateRow"));
    column->addWidget(birthDateProfileRow);
    column->addWidget(AccountForm::gap(16, body));

    auto* description = new StyledText(texts.dateOfBirthDescription(), Theme::text(Theme::TextRole::bodyMedium), body);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignHCenter);
    column->addWidget(description);
    column->addWidget(AccountForm::gap(48, body));
    column->addStretch();
    scroll->setWidget(body);
    return scroll;
}

// Brings the form in line with the model and can run any number of times. Without a user it stops
// after showing the waiting page, and the form keeps what it last held.
void EditProfileScreen::refresh()
{
    const std::optional<User>& record = user.user();
    pages->setCurrentIndex(record ? 1 : 0);
    if (!record)
        return;
    fillFieldsOnce();
    const AppLocalizations& texts = AppLocalization::instance();
    // A new address is a new picture view: the old one may still be loading the old photo.
    const std::optional<QString> address = record->profilePictureUrl;
    // Picture views are rebuilt only for a different address, so other profile changes leave the
    // current one alone. Two missing addresses compare as equal, and the null check covers the
    // first run.
    if (pictureWidget.isNull() || address != shownPictureAddress)
    {
        delete pictureWidget.data();
        pictureWidget = EditProfileHooks::shared().makeProfilePicture(address, pictureRadius);
        pictureSlot->addWidget(pictureWidget.data(), 0, Qt::AlignHCenter);
        shownPictureAddress = address;
    }
    locationLabel->setText(record->location(CatalogueCountryTable(texts)));
    const std::optional<QDate> stored = storedBirthDate(record);
    const LocalizationScope* scope = LocalizationScope::of(this);
    // A missing or invalid birth date shows as "-". Without a localization scope around the page,
    // the default locale formats the date.
    birthDateLabel->setText(stored ? birthDateDisplayText(*stored, scope != nullptr ? scope->locale() : QLocale()) : QStringLiteral("-"));
}

// Copies the stored names into the fields on the first refresh with a user only. Later model
// changes must not do so, or they would overwrite text the user is still typing.
void EditProfileScreen::fillFieldsOnce()
{
    if (fieldsFilled)
        return;
    fieldsFilled = true;
    name->setText(user.user()->name.value_or(QString()));
    username->setText(user.user()->username.value_or(QString()));
}

// Keeps the stored state and the banner in step; setting formState alone would block saving
// without showing why.
void EditProfileScreen::setFormState(std::optional<FormValidationState> state)
{
    formState = state;
    validation->setState(state);
}

// Validates and logs the edit, then tries to save. The new state must be set before userChanged(),
// which sends nothing while an error is present; a valid text also clears the error of an earlier
// attempt here.
void EditProfileScreen::fieldCompleted(TambrixTextField* field, const QString& event)
{
    field->lineEdit()->clearFocus();
    // Only the two text fields lead here, so a field other than name is the username.
    const TambrixTextInput kind = field == name ? TambrixTextInput::name : TambrixTextInput::username;
    setFormState(TambrixTextInputExtension::validator(kind, field->text()));
    AccountRequests::logEvent(event);
    userChanged();
}

// Waits for the popup to close and then saves once, however often the picker was turned.
QCoro::Task<> EditProfileScreen::openBirthDatePicker()
{
    QPointer<EditProfileScreen> self(this);
    const std::optional<QDate> stored = storedBirthDate(user.user());
    // Each turn overwrites the date and sends nothing. The guarded pointer is needed because the
    // callback is handed away and could be called after the page is gone.
    std::function<void(QDate)> turned = [self](QDate date) {
        if (!self.isNull())
            self->chosenDate = date;
    };
    co_await EditProfileHooks::shared().showBirthDatePicker(this, stored, std::move(turned));
    // A popup closed without a turn leaves chosenDate as it was, and userChanged() then decides
    // whether there is anything to send.
    if (!self.isNull())
        co_await self->userChanged();
}

// Sends the differences between the form and the stored user, and returns quietly when there are
// none. Its failures end up in the banner, so callers do not have to handle the result.
QCoro::Task<> EditProfileScreen::userChanged()
{
    const std::optional<User>& record = user.user();
    // Only one request runs at a time. An edit finished meanwhile stays in its field, and the next
    // call compares it again; a date picked while an error is shown waits in chosenDate in the
    // same way.
    if (busy || formState || !record)
        co_return;
    // Gives the trimmed text if it differs from the stored one. With "Ann" stored, "Ann " gives
    // nothing, "Anna" gives "Anna", and an emptied field gives an empty string, which counts as a
    // change. An empty field with nothing stored is no change.
    const auto changed = [](const QString& typed, const std::optional<QString>& stored) -> std::optional<QString> {
        const QString text = TambrixTextInputExtension::trimmed(typed);
        return text == stored.value_or(QString()) ? std::nullopt : std::optional<QString>(text);
    };
    UpdateUserRequest request;
    request.newName = changed(name->text(), record->name);
    request.newUsername = changed(username->text(), record->username);
    // Goes along with every request at its stored value, and does not count as a change in the
    // check below.
    request.privateProfile = record->hasPrivateProfile == 1;
    if (chosenDate)
        request.dateOfBirth = birthDateRequestText(*chosenDate);
    if (!request.newName && !request.newUsername && !request.dateOfBirth)
        co_return;

    QPointer<EditProfileScreen> self(this);
    // Set before the await so that a call arriving during the request returns at the guard above.
    // The record reference is not used beyond this point, as the model may change in the meantime.
    busy = true;
    QCoro::Task<nlohmann::ordered_json> update = UserApiService::updateUser(AccountRequests::session(), std::move(request));
    const auto outcome = co_await AccountRequests::attempt(std::move(update));
    // The page may have been closed while the server answered, and the lines below write to its
    // members.
    if (self.isNull())
        co_return;
    busy = false;
    // A failure without a state of its own falls back to a general one, so each failed save shows
    // something in the banner. The typed text is left in the fields.
    if (!outcome.ok())
        setFormState(outcome.failure->state.value_or(AccountRequests::unreadableAnswer));
}

// Uses the popup's own request format, independent of the locale, unlike the display text below.
QString EditProfileScreen::birthDateRequestText(QDate date) { return BirthDatePopup::requestText(date); }

QString EditProfileScreen::birthDateDisplayText(QDate date, const QLocale& locale) { return LocaleFormats::numericDate(date, locale); }
