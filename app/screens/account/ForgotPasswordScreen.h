#pragma once

#include "models/enums/ForgotPasswordStep.h"

#include <QCoroTask>
#include <QWidget>

class ForgotPasswordStepWidget;
class QStackedLayout;

// Setting a new password in three steps on one modal page: the e-mail (the server sends a code), the new
// password, the code. A completion page ends the flow.
class ForgotPasswordScreen : public QWidget
{
    Q_OBJECT
public:
    explicit ForgotPasswordScreen(QString initialEmail, QWidget* parent = nullptr);

    ForgotPasswordStep step() const { return current; }
    ForgotPasswordStepWidget* stepMarker() const { return marker; }
    QWidget* stepContent() const;

signals:
    // The code was accepted: the new password of this address holds from now on.
    void passwordSaved(const QString& email);

private:
    void show(ForgotPasswordStep step);
    QCoro::Task<> codeAccepted();

    ForgotPasswordStep current = ForgotPasswordStep::enterEmail;
    QString verificationId;
    QString email;
    ForgotPasswordStepWidget* marker = nullptr;
    QStackedLayout* steps = nullptr;
};
