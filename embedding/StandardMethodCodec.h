#pragma once

#include "StandardMessageCodec.h"

namespace tambrix {

struct MethodCall
{
    std::string method;
    EncodableValue arguments;
};

// The answer to a method call. An empty reply (no handler, or the handler does not know the method) is
// "not implemented", which is distinct from a success whose value is null.
struct MethodReply
{
    enum class Kind
    {
        Success,
        Error,
        NotImplemented,
    };

    Kind kind = Kind::NotImplemented;
    EncodableValue value;    // success
    std::string errorCode;   // error
    EncodableValue errorMessage;
    EncodableValue errorDetails;

    static MethodReply success(EncodableValue value = {}) { return { Kind::Success, std::move(value), {}, {}, {} }; }
    static MethodReply error(std::string code, EncodableValue message = {}, EncodableValue details = {})
    {
        return { Kind::Error, {}, std::move(code), std::move(message), std::move(details) };
    }
    static MethodReply notImplemented() { return {}; }
};

class StandardMethodCodec
{
public:
    static std::vector<uint8_t> encodeMethodCall(const MethodCall& call);
    static std::optional<MethodCall> decodeMethodCall(std::span<const uint8_t> bytes);

    // Success: 0 then the value; error: 1, code, message, details; not implemented: no bytes at all.
    static std::vector<uint8_t> encodeReply(const MethodReply& reply);
    // Nothing when the envelope is malformed.
    static std::optional<MethodReply> decodeReply(std::span<const uint8_t> bytes);
};

} // namespace tambrix
