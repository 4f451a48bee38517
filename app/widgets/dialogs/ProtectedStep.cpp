/*
 * Puts a short wait between a popup button's press and its action, and lets the action through
 * only while a navigator still holds the popup.
 */
#include "ProtectedStep.h"

#include "utils/Scheduler.h"
#include "utils/navigation/Navigator.h"

bool ProtectedStep::run(std::function<void()> action)
{
    if (busy || popup.isNull())
        return false;
    busy = true;
    // The scheduled lambda carries its own guarded pointer instead of `this`, so it reads nothing
    // from the step when it fires.
    QPointer<QWidget> shown = popup;
    Scheduler::shared().schedule(std::chrono::milliseconds(delayMs), popup, [shown, action = std::move(action)] {
        if (isShown(shown) && action)
            action();
    });
    return true;
}

bool ProtectedStep::isShown(const QWidget* popup)
{
    const Navigator* navigator = popup != nullptr ? Navigator::of(popup) : nullptr;
    return navigator != nullptr && navigator->holds(popup);
}
