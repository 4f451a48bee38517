/*
 * Declares a page that wraps one code form and keeps a private coroutine for what follows an
 * accepted code.
 */
#pragma once

#include <QCoroTask>
#include <QWidget>

class VerifyAccountWidget;

// The code page of a new account.
class CreateAccountVerifyScreen : public QWidget
{
    Q_OBJECT
public:
    explicit CreateAccountVerifyScreen(QString verificationId, QWidget* parent = nullptr);

    VerifyAccountWidget* form() const { return codeForm; }

private:
    QCoro::Task<> verified();

    VerifyAccountWidget* codeForm = nullptr;
};
