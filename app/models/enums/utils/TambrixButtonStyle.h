#pragma once

// The looks of TambrixButton. Declared in the order the styles are listed for the control kit: each member
// takes the row of the style table at its position (the table's last row belongs to no member).
enum class TambrixButtonStyle
{
    cancel,
    cancelLight,
    notSelected,
    primary,
    primaryBlack,
    primaryFollow,
    primaryGreen,
    primaryOrange,
    primarySummary,
    secondary,
    secondaryAssignment,
    secondaryFollow,
    secondaryGreen,
    secondaryRect,
    selected,
    tertiary,
    tutorial,
};

inline constexpr int tambrixButtonStyleCount = 17;
