#pragma once

#include "EngineMessageTarget.h"
#include "EngineParts.h"
#include "Synth/PadTriggerGate.h"
#include "UserActionHandler.h"

#include <atomic>
#include <functional>
#include <memory>

// The process-wide state behind the exported engine functions: the application's receive port, the one
// facade and the set-up flag. The facade is built once on the main thread and lives until the process ends.
class EngineBridge
{
public:
    using PartsFactory = std::function<std::unique_ptr<EngineParts>()>;

    static EngineBridge& instance();

    // 0 when the native-messaging table was taken, -1 for a table of another major version (or none).
    intptr_t initializeApi(const void* apiData);
    // Stores the port and schedules the engine build on the main thread; returns at once.
    void setMessagePort(int64_t port);

    // True once the facade is stored; an export that sees true also sees the facade.
    bool isSetUp() const { return setUp.load(std::memory_order_acquire); }

    // Posts work for the facade to the message thread (the main thread), in calling order. False (and
    // the work is dropped) while the engine is not built.
    bool post(std::function<void(UserActionHandler&)> work);
    // Runs the work at once when called on the message thread with nothing posted still waiting, else posts
    // it. For what must not wait for another turn of the event loop (a played pad's sound); it never
    // overtakes work posted before it (a volume change, a kit still to load).
    bool runOnMessageThread(const std::function<void(UserActionHandler&)>& work);

    const EngineMessageTarget& messageTarget() const { return target; }

    // Opened by the host around a played key's call, closed by its note-on.
    PadTriggerGate& padTriggerGate() { return padTriggers; }

    // The parts the engine is built from; tests put recording parts in place before the set-up.
    void setPartsFactory(PartsFactory factory);

private:
    EngineBridge() = default;
    void buildEngine();

    EngineMessageTarget target;
    PadTriggerGate padTriggers;
    PartsFactory partsFactory;
    std::unique_ptr<EngineParts> parts;
    std::atomic<UserActionHandler*> userActionHandler { nullptr };
    std::atomic<bool> setUp { false };
    std::atomic<bool> buildScheduled { false };
    // Posted work not yet run.
    std::atomic<int> waitingPosts { 0 };
};
