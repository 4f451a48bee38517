#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

// The guard of a run popup's buttons: the first press makes the popup busy for good, waits 100 ms on the
// scheduler, then runs the action if the popup is still shown. Later presses do nothing; the popup's callers
// close it. An action whose popup has closed (or gone) during the wait is dropped.
class ProtectedStep
{
public:
    static constexpr int delayMs = 100;

    explicit ProtectedStep(QWidget* popup) : popup(popup) {}

    bool isBusy() const { return busy; }
    // Runs the action after the pause; false when the popup was already busy.
    bool run(std::function<void()> action);
    // The popup is still on its navigator's stack (not closed, not on its way out).
    static bool isShown(const QWidget* popup);

private:
    QPointer<QWidget> popup;
    bool busy = false;
};
