/*
 * Holds one value of any codec type in a variant, including lists and maps of further values, so a
 * whole message can be one tree. Implicit constructors let plain C++ values be passed where an
 * EncodableValue is wanted. Comparison is handed to the variant, which is what lets values serve
 * as map keys.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace tambrix {

// Declared early because the list and map types name the class that stores them.
class EncodableValue;
using EncodableList = std::vector<EncodableValue>;
using EncodableMap = std::map<EncodableValue, EncodableValue>;

// One value of the method channel's standard codec.
class EncodableValue
{
public:
    using Bytes = std::vector<uint8_t>;
    using Storage =
        std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, Bytes, EncodableList, EncodableMap>;

    EncodableValue() = default;
    EncodableValue(bool v) : storage(v) {}
    EncodableValue(int32_t v) : storage(v) {}
    EncodableValue(int64_t v) : storage(v) {}
    EncodableValue(double v) : storage(v) {}
    // Without this overload a string literal would turn into a bool, since pointer to bool is a
    // built-in conversion.
    EncodableValue(const char* v) : storage(std::string(v)) {}
    EncodableValue(std::string v) : storage(std::move(v)) {}
    EncodableValue(Bytes v) : storage(std::move(v)) {}
    EncodableValue(EncodableList v) : storage(std::move(v)) {}
    EncodableValue(EncodableMap v) : storage(std::move(v)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(storage); }
    template <typename T> bool is() const { return std::holds_alternative<T>(storage); }
    // Throws std::bad_variant_access when another type is held; getIf returns nullptr instead.
    template <typename T> const T& as() const { return std::get<T>(storage); }
    template <typename T> const T* getIf() const { return std::get_if<T>(&storage); }
    const Storage& value() const { return storage; }

    // For maps with text keys: the value under key, or nullptr.
    const EncodableValue* find(const std::string& key) const;

    bool operator==(const EncodableValue& other) const { return storage == other.storage; }
    // Compares the type's position in Storage first, then the value: an int32_t 5 and an int64_t 5
    // are different keys, and the int32_t sorts first.
    bool operator<(const EncodableValue& other) const { return storage < other.storage; }

private:
    Storage storage;
};

} // namespace tambrix
