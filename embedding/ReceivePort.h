#pragma once

#include "NativeValue.h"

#include <functional>

namespace tambrix {

// A port of the application's own, opened through the host's native-messaging table; each message reaches
// the callback on the main thread. Closing (or destroying) the port drops messages still on their way.
class ReceivePort
{
public:
    using Callback = std::function<void(const NativeValue& message)>;

    ReceivePort(const TambrixNativeApi& api, Callback callback);
    ~ReceivePort();
    ReceivePort(const ReceivePort&) = delete;
    ReceivePort& operator=(const ReceivePort&) = delete;

    TambrixPort id() const { return port; }
    bool isOpen() const { return port != TAMBRIX_ILLEGAL_PORT; }
    void close();

private:
    static void handle(void* context, const TambrixValue* message);

    const TambrixNativeApi& api;
    Callback callback;
    TambrixPort port = TAMBRIX_ILLEGAL_PORT;
};

} // namespace tambrix
