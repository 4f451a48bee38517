#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tambrix {

// Named channels of bytes between the host window and the application, in one process. Every handler and
// every reply runs on the main thread, later than the send that caused it.
class BinaryMessenger
{
public:
    // An empty reply means nobody handled the message.
    using Reply = std::function<void(std::vector<uint8_t> reply)>;
    using Handler = std::function<void(std::vector<uint8_t> message, Reply reply)>;

    virtual ~BinaryMessenger() = default;
    virtual void send(const std::string& channel, std::vector<uint8_t> message, Reply reply = {}) = 0;
    // An empty handler removes the channel's handler.
    virtual void setMessageHandler(const std::string& channel, Handler handler) = 0;
};

} // namespace tambrix
