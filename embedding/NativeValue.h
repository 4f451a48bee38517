#pragma once

#include "NativeMessaging.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tambrix {

// An owned copy of one native message (or one element of it).
class NativeValue
{
public:
    using Array = std::vector<NativeValue>;
    using Bytes = std::vector<uint8_t>;
    using Storage = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, Bytes, Array>;

    NativeValue() = default;
    NativeValue(bool v) : storage(v) {}
    NativeValue(int32_t v) : storage(v) {}
    NativeValue(int64_t v) : storage(v) {}
    NativeValue(double v) : storage(v) {}
    NativeValue(const char* v) : storage(std::string(v)) {}
    NativeValue(std::string v) : storage(std::move(v)) {}
    NativeValue(Bytes v) : storage(std::move(v)) {}
    NativeValue(Array v) : storage(std::move(v)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(storage); }
    template <typename T> bool is() const { return std::holds_alternative<T>(storage); }
    template <typename T> const T& as() const { return std::get<T>(storage); }
    template <typename T> const T* getIf() const { return std::get_if<T>(&storage); }
    const Storage& value() const { return storage; }

    bool operator==(const NativeValue& other) const { return storage == other.storage; }

    // Deep copy of a C message; a null pointer or an unknown type becomes null.
    static NativeValue fromC(const TambrixValue* value);

private:
    Storage storage;
};

// Posts a C++ message through the C interface: builds a temporary C view of it and calls post.
bool postNativeValue(const TambrixNativeApi& api, TambrixPort port, const NativeValue& message);

// Calls fn with a C view of the value that is valid only during the call.
void withCView(const NativeValue& value, void (*fn)(const TambrixValue*, void*), void* context);

} // namespace tambrix
