#pragma once

// The heights and paddings of TambrixButton. Declared in the order the sizes are listed for the control kit:
// each member takes the row of the size table at its position (the table's last row belongs to no member).
enum class TambrixButtonSize
{
    image,
    regular,
    regularImage,
    small,
    smallFixedWidth,
    smallImage,
    thin,
    thinImage,
    verySmall,
    verySmallWithPadding,
};

inline constexpr int tambrixButtonSizeCount = 10;
