#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <type_traits>

// Writing request and record bodies, in which every key is present: an absent value becomes null.
namespace JsonWriter {

using Json = nlohmann::ordered_json;

template <typename T>
Json orNull(const std::optional<T>& value)
{
    if (!value)
        return nullptr;
    if constexpr (std::is_same_v<T, QString>)
        return value->toStdString();
    else if constexpr (requires { value->toJson(); })
        return value->toJson();
    else
        return *value;
}

} // namespace JsonWriter
