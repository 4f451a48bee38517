/*
 * Builds the invitation form and carries one invitation from validation to toast. Each check
 * writes its result through setError(), which keeps the stored error and the banner in step, so a
 * passing check also clears an earlier problem. sendInvite() is reached from the button and from
 * Return in the e-mail field; it checks both fields, awaits the classroom model and then shows the
 * failure or leaves the page. After the wait, the page is touched only if it is still shown.
 */
#include "AddStudentScreen.h"

#include "AppLocalizations.h"
#include "models/enums/utils/TambrixTextInputExtension.h"
#include "models/provider/ClassroomModel.h"
#include "models/responses/ErrorResponse.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageLife.h"
#include "widgets/PageScaffold.h"
#include "widgets/ProfileWidget.h"
#include "widgets/TambrixToast.h"
#include "widgets/account/ValidationWidget.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixTextField.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

AddStudentScreen::AddStudentScreen(ClassroomModel& classroom, QWidget* parent) : QWidget(parent), classroom(classroom)
{
    setObjectName(QStringLiteral("addStudentScreen"));
    const AppLocalizations& texts = AppLocalization::instance();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 32);
    column->setSpacing(16);

    validation = new ValidationWidget(ValidationState::error, [this] { setError(std::nullopt); }, {}, body);
    column->addWidget(validation);

    // Builds one labelled row; pressing the row moves the focus into its field. It captures locals
    // by reference, so it can be called only while the constructor runs.
    const auto fieldRow = [&](TambrixTextInput kind, const QString& label, const QString& hint, std::function<void()> onDone) {
        auto* field = new TambrixTextField({ .hintText = hint, .input = kind, .style = TextFieldStyle::inlineEnd }, body);
        // The keyboard's "done" (Return), not any loss of focus.
        connect(field->lineEdit(), &QLineEdit::returnPressed, this, std::move(onDone));
        column->addWidget(new ProfileWidget({ .label = label, .content = field, .onPressed = [field] { field->lineEdit()->setFocus(); } }, body));
        return field;
    };
    // The handler reads the name member when Return is pressed, by which time this assignment has
    // been made.
    name = fieldRow(TambrixTextInput::name, texts.nameLabel(), texts.nameLabel(), [this] {
        name->lineEdit()->clearFocus();
        validateName();
    });
    name->setObjectName(QStringLiteral("studentNameField"));
    email = fieldRow(TambrixTextInput::email, texts.emailLabel(), texts.emailHint(), [this] {
        email->lineEdit()->clearFocus();
        // Checking the e-mail first means its problem shows even when the name is wrong too;
        // sendInvite() then checks both again, the name first.
        if (validateEmail())
            sendInvite();
    });
    email->setObjectName(QStringLiteral("studentEmailField"));

    auto* note = new StyledText(explanation, Theme::text(Theme::TextRole::bodyMedium), body);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignHCenter);
    column->addWidget(note);
    send = new TambrixButton({ .title = QStringLiteral("Send Invite"), .onPressed = [this] { sendInvite(); } }, body);
    send->setObjectName(QStringLiteral("sendInviteButton"));
    column->addWidget(send);
    column->addStretch();

    PageScaffold::Options options;
    options.title = QStringLiteral("Add Student");
    options.child = body;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageScaffold(std::move(options), this));
}

void AddStudentScreen::setError(std::optional<FormValidationState> state)
{
    error = state;
    validation->setState(state);
}

bool AddStudentScreen::validateName()
{
    setError(TambrixTextInputExtension::validator(TambrixTextInput::name, name->text()));
    return !error;
}

bool AddStudentScreen::validateEmail()
{
    setError(TambrixTextInputExtension::validator(TambrixTextInput::email, email->text()));
    return !error;
}

QCoro::Task<> AddStudentScreen::sendInvite()
{
    // Stops at the first problem: with both fields wrong, the banner shows the name's and the
    // e-mail is left unchecked.
    if (!validateName() || !validateEmail())
        co_return;
    QPointer<QWidget> self(this);
    // Copied before the wait, so the toast names the student who was invited even if the field is
    // edited meanwhile: "Ann" gives "Ann Invited".
    const QString invited = name->text();
    ClassroomInviteRequest request { invited, email->text() };
    try
    {
        co_await classroom.inviteStudent(std::move(request));
    }
    catch (const ErrorResponse& failure)
    {
        // A code the form does not know shows no banner; the texts stay.
        if (PageLife::isShown(self))
            setError(failure.state());
        co_return;
    }
    catch (...)
    {
        // Other exceptions end here without a banner, and the page stays open with its texts.
        co_return;
    }
    if (!PageLife::isShown(self))
        co_return;
    // The toast stands on the navigator's overlay, so it stays after the page has gone.
    TambrixToast::showToastWithDescription(this, invited + QStringLiteral(" Invited"), {});
    // Without a navigator above it, the page stays open after the toast.
    if (Navigator* navigator = Navigator::of(this))
        navigator->pop();
}
