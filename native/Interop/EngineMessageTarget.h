#pragma once

#include "NativeMessaging.h"
#include "NativeValue.h"

#include <atomic>
#include <cstdint>

// Where engine messages go: the application's receive port, reached through the native-messaging table
// the application handed over. Posting is safe from any thread.
class EngineMessageTarget
{
public:
    static constexpr int64_t noPort = -1;

    // Takes the posting entry of the table. False (and nothing changes) for a null table, another major
    // version, or a table without a posting entry.
    bool initialise(const TambrixNativeApi* api);
    void setPort(int64_t port);
    int64_t port() const { return receivePort.load(std::memory_order_acquire); }

    // Nothing is sent while there is no port or no table; a refused post is not looked at.
    void post(const tambrix::NativeValue& message) const;

private:
    using PostFunction = bool (*)(TambrixPort, const TambrixValue*);

    std::atomic<PostFunction> postFunction { nullptr };
    std::atomic<int64_t> receivePort { noPort };
};
