#pragma once

#include "FakeEngine.h"
#include "InProcessMessenger.h"
#include "MethodChannel.h"
#include "WiringFixture.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/Providers.h"
#include "services/TambrixInterop.h"
#include "services/analytics/AnalyticsSink.h"

#include <QVariantMap>

#include <memory>
#include <string>
#include <vector>

// Events as the model sent them, in order.
class RecordingAnalyticsSink : public AnalyticsSink
{
public:
    struct Event
    {
        QString name;
        QVariantMap parameters;
    };
    void logEvent(const QString& name, const QVariantMap& parameters) override { events.push_back({ name, parameters }); }
    std::vector<Event> named(const QString& name) const;

    std::vector<Event> events;
};

// The drum-kit model on a fresh local database and the application's data-layer wiring against the account
// server's double, talking to the fake engine through a real bridge whose engine has reported it is set up.
// The model is the registry's, so the user session reloads it as in the application.
class DrumKitFixture : public WiringFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the model from the database as the start-up does.
    DrumKitModel& createModel();
    DrumKitModel& model() { return Providers::of<DrumKitModel>(); }

    // The engine calls made since the last `forgetEngineCalls`.
    std::vector<fake_engine::Call> engineCalls() const;
    std::vector<std::string> engineCallNames() const;
    void forgetEngineCalls();
    // Lets the held channel calls reach the host side.
    void settle(int milliseconds = 30);

    // The position of the built-in kit with that name in the kit list.
    int kitPosition(const QString& name);

    std::unique_ptr<TambrixInterop> bridge;
    tambrix::InProcessMessenger messenger;
    std::unique_ptr<tambrix::MethodChannel> host;
    std::vector<tambrix::MethodCall> hostCalls;
    RecordingAnalyticsSink* analytics = nullptr;
    std::vector<QString> positionKits;

private:
    size_t engineCallsSeen = 0;
};
