#pragma once

#include "FakeEngine.h"
#include "InProcessMessenger.h"
#include "MethodChannel.h"
#include "WiringFixture.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/PositionTarget.h"
#include "models/provider/Providers.h"
#include "services/TambrixInterop.h"
#include "services/analytics/AnalyticsSink.h"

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
        AnalyticsParameters parameters;
    };
    void logEvent(const QString& name, const AnalyticsParameters& parameters) override
    {
        events.push_back({ name, parameters });
    }
    std::vector<Event> named(const QString& name) const;

    std::vector<Event> events;
};

// The stick-position model as far as the kit switch reaches it: the kit descriptions it was given.
class RecordingPositionTarget : public PositionTarget
{
public:
    void onRotateEvent(int, HoverTarget*, DrumKitTarget*, double, double) override {}
    void setPosition(int, int, int, int) override {}
    void onButtonEvent(int, int, bool) override {}
    void onNoteEvent(const std::array<int, 6>&) override {}
    void setupDrumKit(const QString& description) override { kits.push_back(description); }

    std::vector<QString> kits;
};

// The drum-kit model on a fresh local database and the application's data-layer wiring against the account
// server's double, talking to the fake engine through a real bridge whose engine has reported it is set up.
// The model is the registry's, so the user session reloads it as in the application.
class DrumKitFixture : public WiringFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the model from the database as the start-up does; `screenUser` is the user model the screens
    // find beside it (none: they find no user).
    DrumKitModel& createModel(std::unique_ptr<UserModel> screenUser = nullptr);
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
    RecordingPositionTarget position;

private:
    size_t engineCallsSeen = 0;
};
