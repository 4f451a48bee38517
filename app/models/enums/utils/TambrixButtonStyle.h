#pragma once

// The looks of TambrixButton. Each member takes the row of the style table at its value, and the values are
// chosen by the colours the pages name: primary blue, primaryGreen green beside the green-on-grey
// secondaryGreen, secondary grey with a blue label, the follow pair blue and light with a blue border,
// selected green and pressed in beside the light notSelected. Row 3 (a pink fill) is a look no page uses.
enum class TambrixButtonStyle
{
    primarySummary = 0,
    primary = 1,
    primaryBlack = 2,
    primaryGreen = 4,
    primaryFollow = 5,
    secondary = 6,
    tertiary = 7,
    secondaryFollow = 8,
    cancel = 9,
    cancelLight = 10,
    selected = 11,
    secondaryRect = 12,
    primaryOrange = 13,
    notSelected = 14,
    secondaryAssignment = 15,
    tutorial = 16,
    secondaryGreen = 17,
};

// The rows of the style table, one more than the members: the unused row keeps its place.
inline constexpr int tambrixButtonStyleRows = 18;

inline constexpr TambrixButtonStyle allTambrixButtonStyles[] = {
    TambrixButtonStyle::primarySummary, TambrixButtonStyle::primary,         TambrixButtonStyle::primaryBlack,
    TambrixButtonStyle::primaryGreen,   TambrixButtonStyle::primaryFollow,   TambrixButtonStyle::secondary,
    TambrixButtonStyle::tertiary,       TambrixButtonStyle::secondaryFollow, TambrixButtonStyle::cancel,
    TambrixButtonStyle::cancelLight,    TambrixButtonStyle::selected,        TambrixButtonStyle::secondaryRect,
    TambrixButtonStyle::primaryOrange,  TambrixButtonStyle::notSelected,     TambrixButtonStyle::secondaryAssignment,
    TambrixButtonStyle::tutorial,       TambrixButtonStyle::secondaryGreen,
};
