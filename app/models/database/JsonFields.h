#pragma once

#include <nlohmann/json.hpp>

#include <climits>
#include <optional>
#include <stdexcept>
#include <string>

// Strict readers for the fields of a record's JSON map: a missing key or a value of another JSON type fails
// the whole record with an error that names the key. Truth values are the integers 0 and 1.
namespace JsonFields {

using Json = nlohmann::ordered_json;

inline const Json& field(const Json& map, const char* key)
{
    if (!map.is_object())
        throw std::runtime_error("record is not a JSON map");
    const auto it = map.find(key);
    if (it == map.end())
        throw std::runtime_error(std::string("missing key \"") + key + "\"");
    return *it;
}

// True when the key is missing or null; a value that is not a map fails the record.
inline bool absent(const Json& map, const char* key)
{
    if (!map.is_object())
        throw std::runtime_error("record is not a JSON map");
    const auto it = map.find(key);
    return it == map.end() || it->is_null();
}

[[noreturn]] inline void wrongType(const char* key, const char* expected)
{
    throw std::runtime_error(std::string("key \"") + key + "\" is not " + expected);
}

inline std::optional<int> optionalInt(const Json& map, const char* key)
{
    if (absent(map, key))
        return std::nullopt;
    const Json& value = map.at(key);
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (!value.is_number_integer())
        wrongType(key, "an integer");
    const long long number = value.get<long long>();
    if (number < INT_MIN || number > INT_MAX)
        wrongType(key, "a 32-bit integer");
    return static_cast<int>(number);
}

inline int requiredInt(const Json& map, const char* key)
{
    const Json& value = field(map, key);
    if (value.is_null())
        wrongType(key, "an integer");
    return *optionalInt(map, key);
}

// Columns that the schema lets be null but that the record reads as 0 then.
inline int intOrZero(const Json& map, const char* key) { return optionalInt(map, key).value_or(0); }

inline std::optional<double> optionalReal(const Json& map, const char* key)
{
    if (absent(map, key))
        return std::nullopt;
    const Json& value = map.at(key);
    if (!value.is_number())
        wrongType(key, "a number");
    return value.get<double>();
}

inline double requiredReal(const Json& map, const char* key)
{
    if (field(map, key).is_null())
        wrongType(key, "a number");
    return *optionalReal(map, key);
}

inline std::optional<std::string> optionalText(const Json& map, const char* key)
{
    if (absent(map, key))
        return std::nullopt;
    const Json& value = map.at(key);
    if (!value.is_string())
        wrongType(key, "a text");
    return value.get<std::string>();
}

inline std::string requiredText(const Json& map, const char* key)
{
    if (field(map, key).is_null())
        wrongType(key, "a text");
    return *optionalText(map, key);
}

// A text column whose declared type has numeric affinity: SQLite may hand a number back.
inline std::string textOrNumber(const Json& map, const char* key)
{
    const Json& value = field(map, key);
    if (value.is_number_integer())
        return std::to_string(value.get<long long>());
    if (value.is_number_float())
        return value.dump();
    return requiredText(map, key);
}

template <typename T>
Json orNull(const std::optional<T>& value)
{
    return value ? Json(*value) : Json(nullptr);
}

} // namespace JsonFields

#include <QDateTime>
#include <QString>

namespace JsonFields {

inline QString qText(const Json& map, const char* key) { return QString::fromStdString(requiredText(map, key)); }

inline std::optional<QString> optionalQText(const Json& map, const char* key)
{
    const auto text = optionalText(map, key);
    return text ? std::optional<QString>(QString::fromStdString(*text)) : std::nullopt;
}

inline Json textOrNull(const std::optional<QString>& text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}

// Date-times are ISO-8601 texts in the rows.
inline std::optional<QDateTime> optionalDate(const Json& map, const char* key)
{
    const auto text = optionalText(map, key);
    if (!text)
        return std::nullopt;
    const QDateTime date = QDateTime::fromString(QString::fromStdString(*text), Qt::ISODateWithMs);
    if (!date.isValid())
        wrongType(key, "an ISO-8601 date-time");
    return date;
}

inline QDateTime requiredDate(const Json& map, const char* key)
{
    if (field(map, key).is_null())
        wrongType(key, "an ISO-8601 date-time");
    return *optionalDate(map, key);
}

// UTC times keep the "Z" form they were read with; other times keep their own offset or local form.
inline Json dateText(const QDateTime& date)
{
    const bool utc = date.timeSpec() == Qt::UTC || (date.timeSpec() != Qt::LocalTime && date.offsetFromUtc() == 0);
    return (utc ? date.toUTC() : date).toString(Qt::ISODateWithMs).toStdString();
}

inline Json dateOrNull(const std::optional<QDateTime>& date) { return date ? dateText(*date) : Json(nullptr); }

} // namespace JsonFields
