#pragma once

// A top-bar item of PageScaffold drawn as an icon instead of a text. Both members draw the same icon.
enum class TopBarStyle
{
    cancel,
    close,
};
