/*
 * Turns method calls and replies into bytes and back by placing standard values end to end,
 * without any length or count around them. A call is its method name followed by its arguments; a
 * non-empty reply starts with one raw byte that selects what follows. The decoders pass one
 * position through successive reads, so values must be read in the order they were written, and
 * leftover bytes make the input malformed.
 */
#include "StandardMethodCodec.h"

namespace tambrix {

std::vector<uint8_t> StandardMethodCodec::encodeMethodCall(const MethodCall& call)
{
    std::vector<uint8_t> out;
    StandardMessageCodec::write(out, EncodableValue(call.method));
    StandardMessageCodec::write(out, call.arguments);
    return out;
}

std::optional<MethodCall> StandardMethodCodec::decodeMethodCall(std::span<const uint8_t> bytes)
{
    size_t position = 0;
    auto method = StandardMessageCodec::read(bytes, position);
    if (!method || !method->is<std::string>())
        return std::nullopt;
    auto arguments = StandardMessageCodec::read(bytes, position);
    if (!arguments || position != bytes.size())
        return std::nullopt;
    return MethodCall { method->as<std::string>(), std::move(*arguments) };
}

std::vector<uint8_t> StandardMethodCodec::encodeReply(const MethodReply& reply)
{
    std::vector<uint8_t> out;
    switch (reply.kind)
    {
        // Writes nothing: the empty vector is itself the reply. A success holding null still has
        // its 0 byte, so the two stay distinct.
        case MethodReply::Kind::NotImplemented: break;
        case MethodReply::Kind::Success:
            out.push_back(0);
            StandardMessageCodec::write(out, reply.value);
            break;
        case MethodReply::Kind::Error:
            out.push_back(1);
            StandardMessageCodec::write(out, EncodableValue(reply.errorCode));
            StandardMessageCodec::write(out, reply.errorMessage);
            StandardMessageCodec::write(out, reply.errorDetails);
            break;
    }
    return out;
}

std::optional<MethodReply> StandardMethodCodec::decodeReply(std::span<const uint8_t> bytes)
{
    // Empty input is a valid reply here, and this test must come before bytes[0] is read.
    if (bytes.empty())
        return MethodReply::notImplemented();

    // Values start after the kind byte.
    size_t position = 1;
    if (bytes[0] == 0)
    {
        auto value = StandardMessageCodec::read(bytes, position);
        if (!value || position != bytes.size())
            return std::nullopt;
        return MethodReply::success(std::move(*value));
    }
    if (bytes[0] == 1)
    {
        auto code = StandardMessageCodec::read(bytes, position);
        if (!code || !code->is<std::string>())
            return std::nullopt;
        // Unlike the code, the message may be a value of any type, null included.
        auto message = StandardMessageCodec::read(bytes, position);
        if (!message)
            return std::nullopt;
        auto details = StandardMessageCodec::read(bytes, position);
        if (!details || position != bytes.size())
            return std::nullopt;
        return MethodReply::error(code->as<std::string>(), std::move(*message), std::move(*details));
    }
    return std::nullopt;
}

} // namespace tambrix
