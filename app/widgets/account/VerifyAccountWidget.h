#pragma once

#include "models/enums/FormValidationState.h"
#include "services/api/services/VerifyAccountType.h"

#include <QCoroTask>
#include <QScrollArea>

#include <functional>
#include <optional>

class QLabel;
class TambrixButton;
class ValidationWidget;
class VerifyCodeWidget;

// The second step of every flow confirmed by an e-mail code: six boxes for the code, "Verify" and "Resend
// Code", with an error and a success banner. Verification starts by itself once six digits are in.
class VerifyAccountWidget : public QScrollArea
{
    Q_OBJECT
public:
    struct Options
    {
        QString verificationId;
        VerifyAccountType purpose = VerifyAccountType::verifyEmail;
        // Run after the server accepted the code, and awaited.
        std::function<QCoro::Task<>()> whenVerified {};
        // Given only by the account deletion.
        std::optional<QString> deletionReason {};
        std::optional<QString> deletionExplanation {};
    };

    explicit VerifyAccountWidget(Options options, QWidget* parent = nullptr);

    VerifyCodeWidget* codeBoxes() const { return boxes; }
    TambrixButton* verifyButton() const { return verify; }
    TambrixButton* resendButton() const { return resend; }
    ValidationWidget* errorBanner() const { return errorWidget; }
    ValidationWidget* successBanner() const { return successWidget; }
    QLabel* instruction() const { return instructionLabel; }
    bool isVerifying() const { return verifying; }
    bool isResending() const { return resending; }
    QString code() const { return typed; }

    QCoro::Task<> startVerification();
    QCoro::Task<> startResend();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setErrorState(std::optional<FormValidationState> state);
    void setSuccessState(std::optional<FormValidationState> state);
    void refreshBusy();

    Options options;
    bool verifying = false;
    bool resending = false;
    bool selfValidating = false;
    bool focusedOnce = false;
    std::optional<FormValidationState> errorState;
    std::optional<FormValidationState> successState;
    QString typed;
    QLabel* instructionLabel = nullptr;
    ValidationWidget* errorWidget = nullptr;
    ValidationWidget* successWidget = nullptr;
    QWidget* bannerGap = nullptr;
    VerifyCodeWidget* boxes = nullptr;
    TambrixButton* verify = nullptr;
    TambrixButton* resend = nullptr;
};
