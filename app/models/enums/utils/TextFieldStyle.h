#pragma once

// The layouts of TambrixTextField: framed with a floating label, or bare and aligned to the start or end.
enum class TextFieldStyle
{
    regular,
    inlineStart,
    inlineEnd,
};
