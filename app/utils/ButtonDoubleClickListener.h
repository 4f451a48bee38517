#pragma once

#include "Scheduler.h"

#include <QObject>

#include <functional>
#include <optional>

class Clock;

// Recognises a double press: a second press less than 500 ms after the first runs the action. A stored first
// press is forgotten 1000 ms after it, whatever happened meanwhile.
class ButtonDoubleClickListener : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 doublePressMs = 500;
    static constexpr qint64 resetAfterMs = 1000;

    ButtonDoubleClickListener(Clock& clock, Scheduler& scheduler = Scheduler::shared(), QObject* parent = nullptr);

    // Call on every press.
    void handleButtonClick(const std::function<void()>& action);

    std::optional<qint64> firstPress() const { return first; }

private:
    Clock& clock;
    Scheduler& scheduler;
    std::optional<qint64> first; // steady-clock milliseconds
};
