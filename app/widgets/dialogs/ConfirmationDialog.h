#pragma once

#include "PopupColumn.h"
#include "PopupFrame.h"

#include <functional>
#include <optional>

// One popup of the confirmation family: a title, an optional picture, the body and one or two buttons, the
// confirming one on top. What it shows comes from its content record; what it does is the caller's callbacks.
// Closing the popup otherwise (outside click, Escape) runs no callback.
class ConfirmationDialog : public PopupFrame
{
    Q_OBJECT
public:
    using Action = std::function<void()>;

    // When a button runs its callback: after the popup has closed (most members), or before it closes.
    enum class Order
    {
        closeThenRun,
        runThenClose,
    };
    enum class Picture
    {
        none,
        asset,     // `pictureAsset`, 50 by 50
        closeIcon, // a cross of 72 points in 0xFF464646
    };
    struct Choice
    {
        QString label {};
        TambrixButtonStyle style = TambrixButtonStyle::primary;
    };
    struct Content
    {
        QString objectName {};
        QString title {};
        Picture picture = Picture::none;
        QString pictureAsset {};
        QString body {};
        Choice confirm {};
        std::optional<Choice> second {}; // none: a one-button notice
        Order order = Order::closeThenRun;
        int maxWidth = PopupFrame::defaultMaxWidth;
    };

    static constexpr int closeIconSize = 72;

    // `onSecond` runs only when the second button has a callback; otherwise that button only closes.
    ConfirmationDialog(Content content, Action onConfirm, Action onSecond = {});

    const Content& record() const { return shown; }

private:
    void press(const Action& action);

    Content shown;
    bool answered = false; // one answer per popup, however quickly the buttons are pressed
};
