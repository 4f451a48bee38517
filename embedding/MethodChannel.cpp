/*
 * Carries method calls and their replies over a BinaryMessenger as encoded bytes. Outgoing calls
 * are sent with a wrapper that decodes the reply for the callback. Incoming messages are decoded
 * and given to the handler with a shared Result, which owns the messenger's reply and sends at
 * most one answer through it.
 */
#include "MethodChannel.h"

namespace tambrix {

MethodChannel::Result::Result(BinaryMessenger::Reply replyTo) : reply(std::move(replyTo)) {}

MethodChannel::Result::~Result()
{
    if (reply)
        notImplemented();
}

void MethodChannel::Result::success(EncodableValue value) { send(MethodReply::success(std::move(value))); }

void MethodChannel::Result::error(std::string code, EncodableValue message, EncodableValue details)
{
    send(MethodReply::error(std::move(code), std::move(message), std::move(details)));
}

void MethodChannel::Result::notImplemented() { send(MethodReply::notImplemented()); }

void MethodChannel::Result::send(const MethodReply& methodReply)
{
    if (!reply)
        return; // answered already
    // The member is emptied before the call because a moved-from std::function has an unspecified
    // state; answered() is then true even while the reply runs, and a second answer finds nothing
    // to send.
    auto replyOnce = std::move(reply);
    reply = nullptr;
    replyOnce(StandardMethodCodec::encodeReply(methodReply));
}

MethodChannel::MethodChannel(BinaryMessenger& binaryMessenger, std::string name)
    : messenger(binaryMessenger), channelName(std::move(name))
{
}

namespace {

BinaryMessenger::Reply decodingReply(MethodChannel::Callback callback)
{
    // An empty callback stays an empty Reply; wrapped in the lambda it would look set and throw
    // when called.
    if (!callback)
        return {};
    return [callback = std::move(callback)](std::vector<uint8_t> bytes) {
        auto decoded = StandardMethodCodec::decodeReply(bytes);
        callback(decoded ? std::move(*decoded) : MethodReply::error("malformed-reply"));
    };
}

} // namespace

void MethodChannel::invokeMethod(const std::string& method, EncodableValue arguments, Callback callback)
{
    messenger.send(channelName, StandardMethodCodec::encodeMethodCall({ method, std::move(arguments) }),
                   decodingReply(std::move(callback)));
}

void MethodChannel::invokeMethodAtOnce(const std::string& method, EncodableValue arguments, Callback callback)
{
    messenger.sendAtOnce(channelName, StandardMethodCodec::encodeMethodCall({ method, std::move(arguments) }),
                         decodingReply(std::move(callback)));
}

void MethodChannel::setMethodCallHandler(Handler handler)
{
    if (!handler)
    {
        messenger.setMessageHandler(channelName, {});
        return;
    }
    messenger.setMessageHandler(channelName, [handler = std::move(handler)](std::vector<uint8_t> message,
                                                                           BinaryMessenger::Reply reply) {
        // Created before decoding, so that the early return below destroys it. The handler may
        // keep the shared pointer and answer later.
        auto result = std::make_shared<Result>(std::move(reply));
        auto call = StandardMethodCodec::decodeMethodCall(message);
        if (!call)
            return; // the result answers "not implemented" as it goes
        handler(*call, std::move(result));
    });
}

} // namespace tambrix
