#pragma once

#include "BinaryMessenger.h"
#include "StandardMethodCodec.h"

#include <functional>
#include <memory>

namespace tambrix {

// A named method channel over a binary messenger with the standard method codec. Calls and replies run on
// the main thread; the reply to a call always arrives later than the call returns.
class MethodChannel
{
public:
    // Answers one incoming call exactly once; a result dropped unanswered answers "not implemented", so the
    // caller's call always completes.
    class Result
    {
    public:
        explicit Result(BinaryMessenger::Reply reply);
        ~Result();
        Result(const Result&) = delete;
        Result& operator=(const Result&) = delete;

        void success(EncodableValue value = {});
        void error(std::string code, EncodableValue message = {}, EncodableValue details = {});
        void notImplemented();
        bool answered() const { return !reply; }

    private:
        void send(const MethodReply& methodReply);
        BinaryMessenger::Reply reply;
    };

    using Callback = std::function<void(MethodReply reply)>;
    using Handler = std::function<void(const MethodCall& call, std::shared_ptr<Result> result)>;

    MethodChannel(BinaryMessenger& messenger, std::string name);

    const std::string& name() const { return channelName; }

    // A reply that cannot be decoded reaches the callback as the error "malformed-reply".
    void invokeMethod(const std::string& method, EncodableValue arguments = {}, Callback callback = {});
    // The same, handled within the call where the messenger can do so without overtaking an earlier message
    // (see BinaryMessenger::sendAtOnce).
    void invokeMethodAtOnce(const std::string& method, EncodableValue arguments = {}, Callback callback = {});
    // A call that cannot be decoded is answered "not implemented". An empty handler removes it.
    void setMethodCallHandler(Handler handler);

private:
    BinaryMessenger& messenger;
    std::string channelName;
};

} // namespace tambrix
