/*
 * Converts between owned NativeValue trees and the C TambrixValue form. fromC copies recursively
 * out of C memory, so its result outlives the message. In the other direction CViewBuilder
 * allocates only nodes and pointer arrays and borrows text and bytes from the source value, which
 * is why withCView confines the view to one callback. postNativeValue uses that callback to hand a
 * message to the C post function.
 */
#include "NativeValue.h"

#include <deque>

namespace tambrix {

NativeValue NativeValue::fromC(const TambrixValue* value)
{
    if (value == nullptr)
        return {};

    switch (value->type)
    {
        case TambrixValueType_Null: return {};
        case TambrixValueType_Bool: return NativeValue(value->value.asBool);
        case TambrixValueType_Int32: return NativeValue(value->value.asInt32);
        case TambrixValueType_Int64: return NativeValue(value->value.asInt64);
        case TambrixValueType_Double: return NativeValue(value->value.asDouble);
        case TambrixValueType_String:
            return NativeValue(std::string(value->value.asString != nullptr ? value->value.asString : ""));
        case TambrixValueType_Bytes:
        {
            // A null pointer or a length of zero or less gives an empty byte list, not a null
            // value, so the type survives.
            const auto& bytes = value->value.asBytes;
            if (bytes.values == nullptr || bytes.length <= 0)
                return NativeValue(Bytes {});
            return NativeValue(Bytes(bytes.values, bytes.values + bytes.length));
        }
        case TambrixValueType_Array:
        {
            Array elements;
            const auto& array = value->value.asArray;
            if (array.values != nullptr && array.length > 0)
            {
                elements.reserve(static_cast<size_t>(array.length));
                // A null element pointer becomes a null value in its place, so the element count
                // and positions are kept.
                for (int64_t i = 0; i < array.length; ++i)
                    elements.push_back(fromC(array.values[i]));
            }
            return NativeValue(std::move(elements));
        }
    }
    return {};
}

namespace {

// Owns the C nodes of one view; deque keeps addresses stable while it grows.
struct CViewBuilder
{
    std::deque<TambrixValue> nodes;
    std::deque<std::vector<const TambrixValue*>> arrays;

    const TambrixValue* build(const NativeValue& value)
    {
        TambrixValue& node = nodes.emplace_back();
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>)
                    node.type = TambrixValueType_Null;
                else if constexpr (std::is_same_v<T, bool>)
                {
                    node.type = TambrixValueType_Bool;
                    node.value.asBool = v;
                }
                else if constexpr (std::is_same_v<T, int32_t>)
                {
                    node.type = TambrixValueType_Int32;
                    node.value.asInt32 = v;
                }
                else if constexpr (std::is_same_v<T, int64_t>)
                {
                    node.type = TambrixValueType_Int64;
                    node.value.asInt64 = v;
                }
                else if constexpr (std::is_same_v<T, double>)
                {
                    node.type = TambrixValueType_Double;
                    node.value.asDouble = v;
                }
                else if constexpr (std::is_same_v<T, std::string>)
                {
                    // The pointer is borrowed, so the source string must stay alive and unchanged
                    // while the view is in use; the byte list below follows the same rule.
                    node.type = TambrixValueType_String;
                    node.value.asString = v.c_str();
                }
                else if constexpr (std::is_same_v<T, NativeValue::Bytes>)
                {
                    node.type = TambrixValueType_Bytes;
                    node.value.asBytes.length = static_cast<int64_t>(v.size());
                    node.value.asBytes.values = v.data();
                }
                else
                {
                    // For [1, [2]] the outer array takes the first pointer list and the inner one
                    // the second, while nodes receives outer, 1, inner, 2 in that order. data() is
                    // read only after the last push, when the list has its final address.
                    auto& children = arrays.emplace_back();
                    children.reserve(v.size());
                    for (const auto& element : v)
                        children.push_back(build(element));
                    node.type = TambrixValueType_Array;
                    node.value.asArray.length = static_cast<int64_t>(children.size());
                    node.value.asArray.values = children.data();
                }
            },
            value.value());
        return &node;
    }
};

} // namespace

void withCView(const NativeValue& value, void (*fn)(const TambrixValue*, void*), void* context)
{
    // The builder and all its nodes die when this function returns, so fn must copy whatever it
    // wants to keep.
    CViewBuilder builder;
    fn(builder.build(value), context);
}

bool postNativeValue(const TambrixNativeApi& api, TambrixPort port, const NativeValue& message)
{
    // The callback is a plain function pointer and cannot capture anything, so the arguments and
    // the result travel through this struct.
    struct Call
    {
        const TambrixNativeApi* api;
        TambrixPort port;
        bool result;
    } call { &api, port, false };

    withCView(
        message,
        [](const TambrixValue* view, void* context) {
            auto* c = static_cast<Call*>(context);
            // A table without a post function gives false instead of a call through null.
            c->result = c->api->post != nullptr && c->api->post(c->port, view);
        },
        &call);
    return call.result;
}

} // namespace tambrix
