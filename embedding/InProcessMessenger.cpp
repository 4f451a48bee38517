/*
 * Passes messages between two endpoints in one process by queueing calls on the event loop of a
 * single context object. A message sent from one endpoint goes to the handler registered on the
 * other, and its reply returns through the same queue. Both share one Deliveries, whose counts
 * decide whether a message may skip the queue. The application endpoint is also offered as a table
 * of C functions, and BinaryMessengerClient turns such a table back into the C++ interface,
 * carrying callbacks across as context pointers.
 */
#include "InProcessMessenger.h"

#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <functional>

namespace tambrix {

// What both directions share: the deliveries queued and not yet run, and whether a handler is running, so
// that a message handled at once never overtakes another one or runs inside a handler.
struct InProcessMessenger::Deliveries
{
    explicit Deliveries(QObject& context) : context(context) {}

    // Runs the delivery on a later turn of the context's event loop.
    void queue(std::function<void()> delivery)
    {
        // Counted before it is posted, so there is no moment when a delivery is queued but
        // canRunNow sees none.
        waiting.fetch_add(1, std::memory_order_acq_rel);
        QMetaObject::invokeMethod(
            &context,
            [this, delivery = std::move(delivery)] {
                // Once started it no longer waits; from here the running count keeps other
                // messages from being handled at once.
                waiting.fetch_sub(1, std::memory_order_acq_rel);
                run(delivery);
            },
            Qt::QueuedConnection);
    }

    // With one message still queued, waiting is 1 and a message sent at once lines up behind it.
    // The thread test comes first because running is a plain int that other threads must not read.
    bool canRunNow() const
    {
        return QThread::currentThread() == context.thread() && waiting.load(std::memory_order_acquire) == 0
            && running == 0;
    }

    void run(const std::function<void()>& delivery)
    {
        // A count rather than a flag: a handler that spins its own event loop can have another
        // delivery run inside it.
        ++running;
        struct Ended
        {
            int& running;
            // Lowers the count even when the delivery throws; otherwise nothing could be handled
            // at once again.
            ~Ended() { --running; }
        } ended { running };
        delivery();
    }

    QObject& context;
    std::atomic<int> waiting { 0 };
    // only touched on the context's thread
    int running = 0;
};

// One side of the connection. Its own handlers receive what the peer sends. The map has no lock
// and is read when a delivery runs, so handlers are to be changed on the context's thread.
class InProcessMessenger::Endpoint : public BinaryMessenger
{
public:
    explicit Endpoint(Deliveries& deliveries) : deliveries(deliveries) {}

    // Must be called before anything is sent, since peer starts as null and each delivery takes it
    // along.
    void connectTo(Endpoint& other) { peer = &other; }

    void send(const std::string& channel, std::vector<uint8_t> message, Reply reply) override
    {
        deliveries.queue(delivery(channel, std::move(message), std::move(reply)));
    }

    void sendAtOnce(const std::string& channel, std::vector<uint8_t> message, Reply reply) override
    {
        // Goes through run, so a message that the handler itself sends at once is queued instead
        // of nested.
        if (deliveries.canRunNow())
            deliveries.run(delivery(channel, std::move(message), std::move(reply)));
        else
            send(channel, std::move(message), std::move(reply));
    }

    void setMessageHandler(const std::string& channel, Handler handler) override
    {
        if (handler)
            handlers[channel] = std::move(handler);
        else
            handlers.erase(channel);
    }

private:
    // The handing of one message to the peer's handler; its reply always goes back queued.
    std::function<void()> delivery(const std::string& channel, std::vector<uint8_t> message, Reply reply)
    {
        Deliveries* queue = &deliveries;
        Endpoint* target = peer;
        return [queue, target, channel, message = std::move(message), reply = std::move(reply)]() mutable {
            // When the sender wants no reply, nothing is queued for it.
            auto deliverReply = [queue, reply](std::vector<uint8_t> bytes) {
                if (reply)
                    queue->queue([reply, bytes = std::move(bytes)]() mutable { reply(std::move(bytes)); });
            };
            // Looked up when the delivery runs, not when it was sent: a handler registered in
            // between still gets the message, and one removed in between does not.
            const auto it = target->handlers.find(channel);
            if (it == target->handlers.end() || !it->second)
            {
                deliverReply({});
                return;
            }
            auto handler = it->second; // a copy: the handler may replace itself
            handler(std::move(message), deliverReply);
        };
    }

    Deliveries& deliveries;
    Endpoint* peer = nullptr;
    std::map<std::string, Handler> handlers;
};

namespace {

// Keeps the reply between the C handler's call and its answer, which may come after the handler
// has returned.
struct TambrixResponse
{
    BinaryMessenger::Reply reply;
};

} // namespace
} // namespace tambrix

// The opaque handle of the C interface is our response record.
struct TambrixResponseHandle : tambrix::TambrixResponse
{
};

namespace tambrix {

InProcessMessenger::InProcessMessenger()
    : deliveries(std::make_unique<Deliveries>(deliveryContext)), host(std::make_unique<Endpoint>(*deliveries)),
      application(std::make_unique<Endpoint>(*deliveries))
{
    host->connectTo(*application);
    application->connectTo(*host);

    // The table carries this raw pointer, so it may be used only while the messenger lives.
    cApi.context = this;
    cApi.send = [](void* context, const char* channel, const uint8_t* data, size_t size, TambrixBinaryReply reply,
                   void* replyContext) {
        auto* self = static_cast<InProcessMessenger*>(context);
        BinaryMessenger::Reply onReply;
        // With no reply function onReply stays empty, and the endpoint then queues no reply.
        if (reply != nullptr)
            onReply = [reply, replyContext](std::vector<uint8_t> bytes) {
                reply(replyContext, bytes.empty() ? nullptr : bytes.data(), bytes.size());
            };
        std::vector<uint8_t> message;
        // Copied, because the caller's buffer need only last for this call while the delivery runs
        // later.
        if (data != nullptr)
            message.assign(data, data + size);
        // The table has no at-once entry, so messages sent through it are queued.
        self->application->send(channel != nullptr ? channel : "", std::move(message), std::move(onReply));
    };
    cApi.setMessageHandler = [](void* context, const char* channel, TambrixBinaryMessageHandler handler,
                                void* handlerContext) {
        auto* self = static_cast<InProcessMessenger*>(context);
        if (handler == nullptr)
        {
            self->application->setMessageHandler(channel != nullptr ? channel : "", {});
            return;
        }
        self->application->setMessageHandler(
            channel != nullptr ? channel : "",
            [handler, handlerContext](std::vector<uint8_t> message, BinaryMessenger::Reply reply) {
                // Freed in respond, which is why each response needs exactly one answer: without
                // one it leaks, and a second would use freed memory.
                auto* response = new TambrixResponseHandle;
                response->reply = std::move(reply);
                // The data pointer is valid only during this call; a handler that works on the
                // message later has to copy it.
                handler(handlerContext, message.empty() ? nullptr : message.data(), message.size(), response);
            });
    };
    // Needs no context, as the response record carries its own way back.
    cApi.respond = [](void*, TambrixResponseHandle* response, const uint8_t* data, size_t size) {
        if (response == nullptr)
            return;
        std::vector<uint8_t> bytes;
        if (data != nullptr)
            bytes.assign(data, data + size);
        if (response->reply)
            response->reply(std::move(bytes));
        delete response;
    };
}

// Defined here because the unique_ptr members need the complete Deliveries and Endpoint types to
// delete them.
InProcessMessenger::~InProcessMessenger() = default;

BinaryMessenger& InProcessMessenger::hostSide() { return *host; }
BinaryMessenger& InProcessMessenger::applicationSide() { return *application; }

BinaryMessengerClient::BinaryMessengerClient(const TambrixBinaryMessengerApi& messengerApi) : api(messengerApi) {}

// The table holds pointers to the entries, so its handlers are removed before the map frees them.
BinaryMessengerClient::~BinaryMessengerClient()
{
    for (const auto& [channel, handler] : handlers)
        api.setMessageHandler(api.context, channel.c_str(), nullptr, nullptr);
}

void BinaryMessengerClient::send(const std::string& channel, std::vector<uint8_t> message, Reply reply)
{
    TambrixBinaryReply cReply = nullptr;
    void* replyContext = nullptr;
    if (reply)
    {
        // C can carry only a plain pointer, so the reply moves to the heap and the callback below
        // takes it back.
        replyContext = new Reply(std::move(reply));
        cReply = [](void* context, const uint8_t* data, size_t size) {
            // Owns the reply again and frees it after this one call, even if the call throws.
            std::unique_ptr<Reply> callback(static_cast<Reply*>(context));
            std::vector<uint8_t> bytes;
            if (data != nullptr)
                bytes.assign(data, data + size);
            (*callback)(std::move(bytes));
        };
    }
    api.send(api.context, channel.c_str(), message.data(), message.size(), cReply, replyContext);
}

void BinaryMessengerClient::setMessageHandler(const std::string& channel, Handler handler)
{
    if (!handler)
    {
        // Removed from the table before the entry is freed, so no pointer to a dead entry stays
        // behind.
        api.setMessageHandler(api.context, channel.c_str(), nullptr, nullptr);
        handlers.erase(channel);
        return;
    }
    // The C trampoline reaches the handler through the entry's stable heap address.
    auto entry = std::make_unique<Entry>(Entry { &api, std::move(handler) });
    api.setMessageHandler(
        api.context, channel.c_str(),
        [](void* context, const uint8_t* data, size_t size, TambrixResponseHandle* response) {
            auto* target = static_cast<Entry*>(context);
            std::vector<uint8_t> message;
            if (data != nullptr)
                message.assign(data, data + size);
            // Taken out of the entry, which may have been replaced and freed by the time a late
            // reply is sent.
            const TambrixBinaryMessengerApi* messenger = target->api;
            target->handler(std::move(message), [messenger, response](std::vector<uint8_t> bytes) {
                messenger->respond(messenger->context, response, bytes.empty() ? nullptr : bytes.data(),
                                   bytes.size());
            });
        },
        entry.get());
    // Assigned after the table points to the new entry, because this frees the channel's previous
    // one.
    handlers[channel] = std::move(entry);
}

} // namespace tambrix
