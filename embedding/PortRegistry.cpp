/*
 * Keeps a process-wide table from port numbers to handlers and exposes it as plain C functions.
 * post copies the message on the calling thread and queues it to the application object's thread,
 * where deliver looks the port up again and calls its handler. One mutex guards the table and the
 * port counter, and it is not held while a handler runs.
 */
#include "PortRegistry.h"

#include "NativeValue.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <map>
#include <mutex>

namespace tambrix {
namespace {

struct Receiver
{
    TambrixMessageHandler handler;
    void* context;
};

class Ports
{
public:
    static Ports& instance()
    {
        static Ports ports;
        return ports;
    }

    TambrixPort open(TambrixMessageHandler handler, void* context)
    {
        if (handler == nullptr)
            return TAMBRIX_ILLEGAL_PORT;
        std::lock_guard lock(mutex);
        const TambrixPort port = nextPort++;
        receivers[port] = { handler, context };
        return port;
    }

    void close(TambrixPort port)
    {
        std::lock_guard lock(mutex);
        receivers.erase(port);
    }

    bool post(TambrixPort port, const TambrixValue* message)
    {
        auto* app = QCoreApplication::instance();
        if (app == nullptr || !isOpen(port))
            return false;

        auto copy = NativeValue::fromC(message);
        // Queued even when post is called on the main thread, so a handler never runs inside post.
        // The result true means queued: the port can still close before delivery.
        QMetaObject::invokeMethod(
            app, [this, port, copy = std::move(copy)] { deliver(port, copy); }, Qt::QueuedConnection);
        return true;
    }

private:
    bool isOpen(TambrixPort port)
    {
        std::lock_guard lock(mutex);
        return receivers.count(port) != 0;
    }

    void deliver(TambrixPort port, const NativeValue& message)
    {
        Receiver receiver {};
        {
            std::lock_guard lock(mutex);
            const auto it = receivers.find(port);
            if (it == receivers.end())
                return; // closed while the message was queued
            // Copied out so the lock is released before the handler runs; the handler can then
            // open, post to or close ports without deadlocking on this mutex.
            receiver = it->second;
        }
        struct Target
        {
            Receiver receiver;
        } target { receiver };
        withCView(
            message,
            [](const TambrixValue* view, void* context) {
                auto* t = static_cast<Target*>(context);
                t->receiver.handler(t->receiver.context, view);
            },
            &target);
    }

    std::mutex mutex;
    std::map<TambrixPort, Receiver> receivers;
    // Starts at 1 because 0 is the illegal port. Numbers only count up, so a message queued for a
    // closed port cannot reach one opened later.
    TambrixPort nextPort = 1;
};

bool postToPort(TambrixPort port, const TambrixValue* message) { return Ports::instance().post(port, message); }
TambrixPort openPort(TambrixMessageHandler handler, void* context) { return Ports::instance().open(handler, context); }
void closePort(TambrixPort port) { Ports::instance().close(port); }

} // namespace

const TambrixNativeApi* PortRegistry::api()
{
    static const TambrixNativeApi table { TAMBRIX_NATIVE_API_MAJOR, TAMBRIX_NATIVE_API_MINOR, &postToPort, &openPort,
                                          &closePort };
    return &table;
}

} // namespace tambrix
