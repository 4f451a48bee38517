#pragma once

#include "NativeMessaging.h"

namespace tambrix {

// The process's ports. The host owns it and hands its api() to the application, which opens its receive
// ports through it; the engine posts to them from any thread. Delivery happens on the main thread through
// Qt's event queue, which keeps the order of the messages posted by each thread.
class PortRegistry
{
public:
    // The function table of the process-wide registry. Needs a QCoreApplication for delivery.
    static const TambrixNativeApi* api();
};

} // namespace tambrix
