#pragma once

#include "DisplayWakeLock.h"
#include "LifeGuard.h"

#include <QString>

#include <optional>

// Keeps the display awake through the desktop's screen saver service on the session bus (Inhibit and
// UnInhibit). Without a session bus or the service, every call does nothing and the lock reads as off.
class FreedesktopScreenSaverInhibitor : public DisplayWakeLock
{
public:
    explicit FreedesktopScreenSaverInhibitor(QString applicationName = QStringLiteral("Tambrix"));

    QCoro::Task<> enable() override;
    QCoro::Task<> disable() override;
    QCoro::Task<bool> isEnabled() override;

private:
    QString applicationName;
    std::optional<uint> cookie; // held while the display is kept awake
    bool requesting = false;
    // Last, so it is the first to go: an answer that comes after the inhibitor leaves it alone.
    LifeGuard life;
};
