#pragma once

#include "BinaryMessenger.h"
#include "BinaryMessengerApi.h"

#include <QObject>

#include <map>
#include <memory>

namespace tambrix {

// The messenger between the host window and the application. The host talks through hostSide(); the
// application library receives applicationApi(), the C form of the other side. A message sent on one side
// reaches the handler set for its channel on the other; with no handler there, the reply is empty.
class InProcessMessenger
{
public:
    InProcessMessenger();
    ~InProcessMessenger();
    InProcessMessenger(const InProcessMessenger&) = delete;
    InProcessMessenger& operator=(const InProcessMessenger&) = delete;

    BinaryMessenger& hostSide();
    BinaryMessenger& applicationSide();
    const TambrixBinaryMessengerApi* applicationApi() const { return &cApi; }

private:
    struct Deliveries;
    class Endpoint;

    // Queued deliveries are bound to this object, so none runs after the messenger is gone.
    QObject deliveryContext;
    std::unique_ptr<Deliveries> deliveries;
    std::unique_ptr<Endpoint> host;
    std::unique_ptr<Endpoint> application;
    TambrixBinaryMessengerApi cApi {};
};

// The application's view of a messenger handed over in C form.
class BinaryMessengerClient : public BinaryMessenger
{
public:
    explicit BinaryMessengerClient(const TambrixBinaryMessengerApi& api);
    ~BinaryMessengerClient() override;

    void send(const std::string& channel, std::vector<uint8_t> message, Reply reply = {}) override;
    void setMessageHandler(const std::string& channel, Handler handler) override;

private:
    struct Entry
    {
        const TambrixBinaryMessengerApi* api;
        Handler handler;
    };

    const TambrixBinaryMessengerApi& api;
    std::map<std::string, std::unique_ptr<Entry>> handlers;
};

} // namespace tambrix
