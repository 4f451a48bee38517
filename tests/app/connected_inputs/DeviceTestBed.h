#pragma once

// A real settings store and database in a temporary home, the engine bridge over the fake engine, and a
// manual scheduler: what the connected-inputs models reach, with every call they make recorded.

#include "AppTestSupport.h"
#include "FakeEngine.h"
#include "models/provider/DeviceServices.h"
#include "services/TambrixInterop.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"

#include <QStringList>

#include <memory>

class DeviceTestBed
{
public:
    DeviceTestBed();
    ~DeviceTestBed();

    // Every service field filled with a recorder.
    DeviceServices services();

    // The engine calls made since the bridge was set up, one "name argument…" line each.
    QStringList engineCalls() const;
    void clearEngineCalls();

    tambrix::test::IsolatedHome home;
    SettingsStore settings { home.path() + "/config/settings.ini" };
    ManualScheduler scheduler;
    std::unique_ptr<TambrixInterop> bridge;
    QString selectedKit = QStringLiteral("[{\"type\":\"Drum\",\"pitch\":1.0,\"yaw\":2.0,\"note_normal\":38}]");
    int wakeLockUpdates = 0;
    QStringList serverReports;
    QStringList analytics;
    int presentedScreens = 0;

private:
    size_t engineCallsSeen = 0;
};
