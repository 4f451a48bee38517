/*
 * Pairs presses by their times: the first one is stored, and a second inside the window clears it
 * before the action runs, so a third press begins a new pair.
 */
#include "ButtonDoubleClickListener.h"

#include "Clock.h"

ButtonDoubleClickListener::ButtonDoubleClickListener(Clock& clock, Scheduler& scheduler, QObject* parent)
    : QObject(parent), clock(clock), scheduler(scheduler)
{
}

void ButtonDoubleClickListener::handleButtonClick(const std::function<void()>& action)
{
    const qint64 now = clock.elapsedMs();
    // A gap of exactly 500 ms starts a new pair.
    if (!first.has_value() || now - *first >= doublePressMs)
    {
        first = now;
        // Unconditional: it also clears a newer first press stored meanwhile.
        scheduler.schedule(std::chrono::milliseconds(resetAfterMs), this, [this] { first.reset(); });
        return;
    }
    first.reset();
    if (action)
        action();
}
