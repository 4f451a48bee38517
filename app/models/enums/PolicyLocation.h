#pragma once

// Where a policy link was followed: the settings page or the consent line of the sign-up form.
enum class PolicyLocation
{
    info,
    signUp,
};
