#pragma once

#include <qcoro/qcorotask.h>

// The platform's facility that keeps the display awake.
class DisplayWakeLock
{
public:
    virtual ~DisplayWakeLock() = default;
    virtual QCoro::Task<> enable() = 0;
    virtual QCoro::Task<> disable() = 0;
    virtual QCoro::Task<bool> isEnabled() = 0;
};
