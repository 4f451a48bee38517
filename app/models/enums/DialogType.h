#pragma once

// The kind of an error popup, which chooses its icon.
enum class DialogType
{
    error,
    warning,
};
