#pragma once

#include "AppTestSupport.h"
#include "FakeEngine.h"
#include "InProcessMessenger.h"
#include "MethodChannel.h"
#include "services/TambrixInteropSender.h"
#include "services/analytics/AnalyticsSink.h"

#include <QString>
#include <QVariantMap>

#include <dlfcn.h>

#include <memory>
#include <string>
#include <vector>

// Keeps the analytics events in the order they were sent.
class RecordingAnalyticsSink : public AnalyticsSink
{
public:
    void logEvent(const QString& name, const AnalyticsParameters&) override { events.push_back(name); }
    std::vector<QString> events;
};

// A sender bound to the fake engine and already set up, so engine calls land in the fake engine's record at
// once, and a host on an in-process messenger that records the channel calls it gets.
class EngineRecorder
{
public:
    EngineRecorder()
    {
        fake_engine::reset();
        host.setMethodCallHandler([this](const tambrix::MethodCall& call, auto result) {
            hostCalls.push_back(call.method);
            result->success();
        });
        sender.initializeLookupFunctions([](const char* name) { return dlsym(RTLD_DEFAULT, name); });
        sender.setupCompleted();
        auto recording = std::make_unique<RecordingAnalyticsSink>();
        analytics = recording.get();
        AnalyticsSink::install(std::move(recording));
    }
    ~EngineRecorder()
    {
        tambrix::test::deliverPostedWork(); // the host's replies still on their way, before the messenger goes
        AnalyticsSink::install(nullptr);
        fake_engine::reset();
    }

    // The names of the engine calls so far.
    static std::vector<std::string> engineCalls() { return fake_engine::callNames(); }
    // The (channel, gain) of every setVolume call so far.
    static std::vector<std::pair<int, double>> gains()
    {
        std::vector<std::pair<int, double>> result;
        for (const auto& call : fake_engine::calls())
            if (call.name == "setVolume")
                result.emplace_back(call.arguments[0].as<int32_t>(), call.arguments[1].as<double>());
        return result;
    }
    static void clearEngineCalls() { fake_engine::reset(); }
    // Lets the host's replies and queued work run.
    static void settle() { tambrix::test::runEventLoopUntil([] { return false; }, 20); }

    tambrix::InProcessMessenger messenger;
    tambrix::MethodChannel host { messenger.hostSide(), TambrixInteropSender::channelName };
    TambrixInteropSender sender { messenger.applicationSide() };
    std::vector<std::string> hostCalls;
    RecordingAnalyticsSink* analytics = nullptr;
};
