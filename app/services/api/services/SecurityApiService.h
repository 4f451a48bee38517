#pragma once

#include "VerifyAccountType.h"
#include "models/requests/ChangeEmailRequest.h"
#include "models/requests/ChangePasswordRequest.h"
#include "models/requests/DeleteAccountRequest.h"
#include "models/requests/ForgotPasswordRequest.h"
#include "models/requests/LoginRequest.h"
#include "models/requests/RegisterRequest.h"
#include "models/requests/ResendCodeRequest.h"
#include "models/requests/VerifyAccountRequest.h"
#include "models/requests/VerifyCodeRequest.h"

#include <QCoroTask>

#include <optional>

class UserSession;

// The account flows on the server: registration, sign-in and sign-out, the flows confirmed by an e-mail
// code, and the data load after a sign-in. Every operation fails with ErrorResponse on an HTTP error.
class SecurityApiService
{
public:
    // The verification id of the e-mail check that follows, or none when the account is already verified.
    static QCoro::Task<std::optional<QString>> registerUser(UserSession& session, RegisterRequest request);
    static QCoro::Task<> loginUser(UserSession& session, LoginRequest request);
    static QCoro::Task<> fetchUserData(UserSession& session, bool passwordSignIn);
    static QCoro::Task<> logoutUser(UserSession& session);
    static QCoro::Task<QString> verifyEmailAccount(VerifyAccountRequest request, VerifyAccountType type);
    static QCoro::Task<> verifyCode(UserSession& session, VerifyCodeRequest request, VerifyAccountType type,
        std::optional<DeleteAccountRequest> deletion = std::nullopt);
    static QCoro::Task<> resendCode(ResendCodeRequest request);
    static QCoro::Task<> forgotPassword(ForgotPasswordRequest request);
    static QCoro::Task<QString> verifyChangeEmail(ChangeEmailRequest request);
    static QCoro::Task<QString> verifyChangePassword(ChangePasswordRequest request);
    // The first deletion step; the local state stays until the code is accepted.
    static QCoro::Task<QString> deleteAccount();
    static QCoro::Task<> fetchAllDataSignedOut(UserSession& session);
    // The content again, in the language of the request header: the user (when signed in), the courses and
    // the tooltips. Nothing local changes until every answer has arrived; then they replace the stored
    // content in one transaction, so a failure, or the end of the process, keeps what was there.
    static QCoro::Task<> reloadContent(UserSession& session, bool signedIn);

    static QString stepOnePath(VerifyAccountType type);
    static QString stepTwoPath(VerifyAccountType type);
    static bool stepOneIsPublic(VerifyAccountType type);
};
