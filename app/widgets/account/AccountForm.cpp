/*
 * Builds the input fields of an account form and runs validation over them as a group. addField()
 * makes a field, wires its eye button and Return key, and records it; the group calls then loop
 * over that record, so they reach only the fields added before them. The form keeps plain pointers
 * and neither deletes nor removes them, so the widgets must still exist whenever a group call
 * runs. The static helpers build the layout around the fields and touch no form state.
 */
#include "AccountForm.h"

#include "AppLocalizations.h"
#include "PasswordEyeButton.h"
#include "widgets/elements/TambrixTextField.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QColor linkColour(0xFF007FD5);

} // namespace

TambrixTextField* AccountForm::addField(const Field& field, QWidget* parent)
{
    // The eye is made only for a password, and its presence is also what makes the text start out
    // obscured.
    PasswordEyeButton* eye = field.kind == TambrixTextInput::password ? new PasswordEyeButton : nullptr;
    auto* text = new TambrixTextField({ .hintText = field.hint, .labelText = field.label, .trailing = eye,
                                          .input = field.kind, .obscureText = eye != nullptr,
                                          .autofocus = field.autofocus,
                                          .validator = TambrixTextField::standardValidator() },
                                      parent);
    if (eye != nullptr)
        QObject::connect(eye, &QAbstractButton::clicked, text, [text, eye] { text->setObscureText(eye->isHiding()); });
    // Return is the keyboard's action; leaving the field by a click does not run it.
    if (field.onDone)
        QObject::connect(text->lineEdit(), &QLineEdit::returnPressed, text, field.onDone);
    fields.push_back(text);
    return text;
}

AccountForm::SignInFields AccountForm::addSignInFields(
    QVBoxLayout* column, QWidget* body, const AppLocalizations& texts, bool focusEmail, std::function<void()> submit)
{
    // Made in the order they are shown, which is also the order Tab visits them.
    TambrixTextField* email = addField(
        { .kind = TambrixTextInput::email, .label = texts.emailLabel(), .hint = texts.emailHint(), .autofocus = focusEmail },
        body);
    TambrixTextField* password = addField(
        { .kind = TambrixTextInput::password, .label = texts.passwordLabel(), .hint = texts.passwordHint() }, body);
    // Wired here and not through onDone, because the password field does not exist yet when the
    // e-mail field is made.
    QObject::connect(email->lineEdit(), &QLineEdit::returnPressed, password, [password] { password->lineEdit()->setFocus(); });
    QObject::connect(password->lineEdit(), &QLineEdit::returnPressed, password, [password, submit = std::move(submit)] {
        // Focus leaves the field before submit runs; with an empty submit, Return just leaves the
        // field.
        password->lineEdit()->clearFocus();
        if (submit)
            submit();
    });
    column->addWidget(email);
    column->addWidget(gap(16, body));
    column->addWidget(password);
    return { email, password };
}

void AccountForm::setSelfValidating()
{
    selfValidating = true;
    for (TambrixTextField* field : fields)
        field->setAutoValidate(true);
}

void AccountForm::startAfresh()
{
    selfValidating = false;
    for (TambrixTextField* field : fields)
    {
        field->setAutoValidate(false);
        field->clearError();
    }
}

bool AccountForm::validateAll()
{
    bool valid = true;
    // validate() stands to the left of && so that it runs for each field even after one has
    // failed. With the results false and true the answer is false, yet both fields were checked;
    // the other order would skip the second. A form without fields is valid.
    for (TambrixTextField* field : fields)
        valid = field->validate() && valid;
    return valid;
}

void AccountForm::setEnabled(bool enabled)
{
    for (TambrixTextField* field : fields)
        field->setFieldEnabled(enabled);
}

QPushButton* AccountForm::linkButton(const QString& title, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    // QColor::name() gives the colour as #007fd5, a notation the style sheet understands.
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; padding: 4px 0; text-align: left; }")
                              .arg(linkColour.name()));
    return button;
}

QWidget* AccountForm::gap(int height, QWidget* parent)
{
    auto* spacer = new QWidget(parent);
    spacer->setFixedHeight(height);
    return spacer;
}

void AccountForm::makeScrolling(QScrollArea* scroll)
{
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the body follow the viewport's width, which matters because there is no horizontal bar
    // to reach wider content with.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
}

QVBoxLayout* AccountForm::column(QWidget* body, const QMargins& margins)
{
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(margins);
    // With no automatic spacing, the distance between items is what the caller puts there, for
    // example with gap().
    layout->setSpacing(0);
    return layout;
}
