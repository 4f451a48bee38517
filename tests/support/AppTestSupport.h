#pragma once

#include "EventLoopWait.h"

#include <QTemporaryDir>

#include <functional>

namespace tambrix::test {

// Points HOME and the XDG folders at a fresh temporary folder for the lifetime of the object, so a test's
// settings, data and cache files never touch the user's.
class IsolatedHome
{
public:
    IsolatedHome();
    ~IsolatedHome();
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
    QByteArray previousHome;
};

inline bool runEventLoopUntil(const std::function<bool()>& predicate, int timeoutMs = 5000)
{
    return runMainLoopUntil(predicate, timeoutMs);
}

} // namespace tambrix::test
