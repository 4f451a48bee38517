#pragma once

// The two kinds of form banner.
enum class ValidationState
{
    error,
    success,
};
