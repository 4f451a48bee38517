#pragma once

// The purpose of a flow confirmed by a six-digit e-mail code.
enum class VerifyAccountType
{
    verifyEmail,
    forgotPassword,
    deleteAccount,
    changeEmail,
    changePassword,
};
