#pragma once

// The three steps of setting a new password, in order.
enum class ForgotPasswordStep
{
    enterEmail,
    resetPassword,
    verifyEmail,
};
