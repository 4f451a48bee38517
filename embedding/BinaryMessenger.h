#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tambrix {

// Named channels of bytes between the host window and the application, in one process. Every handler and
// every reply runs on the main thread, later than the send that caused it; only sendAtOnce may run the
// handler within the call.
class BinaryMessenger
{
public:
    // An empty reply means nobody handled the message.
    using Reply = std::function<void(std::vector<uint8_t> reply)>;
    using Handler = std::function<void(std::vector<uint8_t> message, Reply reply)>;

    virtual ~BinaryMessenger() = default;
    virtual void send(const std::string& channel, std::vector<uint8_t> message, Reply reply = {}) = 0;
    // For a message that must not wait for a turn of the event loop (a played key's sound): the handler runs
    // within the call when that overtakes nothing, i.e. on the main thread, with no earlier message or reply
    // still queued and no handler running; otherwise it is sent as send() sends. The reply comes later.
    virtual void sendAtOnce(const std::string& channel, std::vector<uint8_t> message, Reply reply = {})
    {
        send(channel, std::move(message), std::move(reply));
    }
    // An empty handler removes the channel's handler.
    virtual void setMessageHandler(const std::string& channel, Handler handler) = 0;
};

} // namespace tambrix
