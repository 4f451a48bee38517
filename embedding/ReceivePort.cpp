/*
 * Opens a native port with the object's own address as context, through which the static handle
 * finds the callback and passes it a copy of each message.
 */
#include "ReceivePort.h"

namespace tambrix {

ReceivePort::ReceivePort(const TambrixNativeApi& nativeApi, Callback onMessage)
    : api(nativeApi), callback(std::move(onMessage))
{
    if (api.openReceivePort != nullptr)
        port = api.openReceivePort(&ReceivePort::handle, this);
}

ReceivePort::~ReceivePort() { close(); }

void ReceivePort::close()
{
    if (port != TAMBRIX_ILLEGAL_PORT && api.closeReceivePort != nullptr)
        api.closeReceivePort(port);
    // Makes a second close, such as the destructor's, do nothing.
    port = TAMBRIX_ILLEGAL_PORT;
}

void ReceivePort::handle(void* context, const TambrixValue* message)
{
    auto* self = static_cast<ReceivePort*>(context);
    if (self->callback)
        self->callback(NativeValue::fromC(message));
}

} // namespace tambrix
