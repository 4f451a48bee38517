/*
 * Checks the application's messaging table, keeps its posting function and the port in two
 * atomics, and passes messages on as C views.
 */
#include "EngineMessageTarget.h"

bool EngineMessageTarget::initialise(const TambrixNativeApi* api)
{
    if (api == nullptr || api->major != TAMBRIX_NATIVE_API_MAJOR || api->post == nullptr)
        return false;
    postFunction.store(api->post, std::memory_order_release);
    return true;
}

void EngineMessageTarget::setPort(int64_t port) { receivePort.store(port, std::memory_order_release); }

void EngineMessageTarget::post(const tambrix::NativeValue& message) const
{
    // Each atomic is read once, so the values tested below are the ones used, even if another
    // thread sets a new port meanwhile.
    const auto target = port();
    const auto function = postFunction.load(std::memory_order_acquire);
    if (target == noPort || function == nullptr)
        return;

    struct Call
    {
        PostFunction function;
        int64_t port;
    } call { function, target };
    tambrix::withCView(
        message,
        [](const TambrixValue* view, void* context) {
            const auto* c = static_cast<const Call*>(context);
            c->function(c->port, view);
        },
        &call);
}
