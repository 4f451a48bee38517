#pragma once

// The firmware model as the application runs it: registered under its interface, reports posted by the
// fake engine into the real receiver, checks and downloads against the account server's double. The model's
// own delays run on the test bed's manual scheduler; the REST client's on the fixture's.

#include "ApiTestFixture.h"
#include "DeviceFakes.h"
#include "DeviceTestBed.h"
#include "models/provider/FirmwareModel.h"
#include "utils/navigation/Navigator.h"

#include <QStringList>

#include <cstdint>

// Records the two sensor-settings calls the model makes once a whole report is in.
class SensorSettingsKit : public FakeDrumKit
{
public:
    using FakeDrumKit::FakeDrumKit;
    QCoro::Task<> initKorvantaPedalSettings() override
    {
        log << QStringLiteral("pedal");
        co_return;
    }
    QCoro::Task<> initKorvantaHapticsSettings() override
    {
        log << QStringLiteral("haptics");
        co_return;
    }
};

// One "onDeviceInformation" record as the engine sends it.
struct DeviceReport
{
    int role = 6;
    int64_t id = 0x1A2B;
    int app = 3;
    int boot = 1;
    int softDevice = 2;
    int count = 1;
    int slot = 0;
};

class FirmwareFixture : public ApiTestFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Posts the report through the receiver and waits until the model has stored it.
    void report(const DeviceReport& device);
    // Waits (in real time, generously) for what a network answer brings about.
    bool waitFor(const std::function<bool()>& condition);
    void awaitNotifications(int count);
    std::vector<nlohmann::ordered_json> checkBodies();
    // The engine calls since the last look, by name only.
    QStringList engineCallNames();

    std::unique_ptr<DeviceTestBed> bed;
    QStringList kitLog;
    FirmwareModel* model = nullptr;
    Navigator root;
    int notifications = 0;
};
