#pragma once

#include <QCoroTask>
#include <QWidget>

class QStackedLayout;
class TambrixProgressIndicator;
class VerifyAccountWidget;

// Confirms the address of an existing account (the log-in page opens it for an unverified one): asks the
// server for a code, then shows the code form.
class VerifyAccountScreen : public QWidget
{
    Q_OBJECT
public:
    explicit VerifyAccountScreen(QString email, QWidget* parent = nullptr);

    VerifyAccountWidget* form() const { return codeForm; }
    TambrixProgressIndicator* progress() const { return spinner; }

private:
    QCoro::Task<> requestCode();
    QCoro::Task<> verified();

    QString email;
    QWidget* content = nullptr;
    QStackedLayout* stack = nullptr;
    TambrixProgressIndicator* spinner = nullptr;
    VerifyAccountWidget* codeForm = nullptr;
};
