#pragma once

#include "JsonFormatError.h"

#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <vector>

// Strict reading of one JSON object: a required key that is missing or holds another type fails the whole
// record with a JsonFormatError. An optional key may be absent or null, but when present it must have the
// right type. Integers and reals are told apart ("real" refuses 80, "number" takes 80 and 80.0).
class JsonReader
{
public:
    using Json = nlohmann::ordered_json;

    // Fails when the value is not an object.
    JsonReader(const Json& value, const char* recordName);

    QString requiredString(const char* key) const;
    std::optional<QString> optionalString(const char* key) const;
    qint64 requiredInt(const char* key) const;
    std::optional<qint64> optionalInt(const char* key) const;
    bool requiredBool(const char* key) const;
    std::optional<bool> optionalBool(const char* key) const;
    double requiredNumber(const char* key) const;
    double requiredReal(const char* key) const;
    QDateTime requiredDateTime(const char* key) const;
    std::optional<QDateTime> optionalDateTime(const char* key) const;
    std::vector<qint64> requiredIntList(const char* key) const;
    std::vector<QString> requiredStringList(const char* key) const;

    // The value under a key that must be present (any type); for nested records.
    const Json& required(const char* key) const;
    // The value under a key, or nullptr when it is absent or null.
    const Json* optional(const char* key) const;

    template <typename T>
    std::vector<T> requiredList(const char* key, const std::function<T(const Json&)>& read) const
    {
        return readList<T>(required(key), key, read);
    }

    template <typename T>
    std::optional<std::vector<T>> optionalList(const char* key, const std::function<T(const Json&)>& read) const
    {
        const Json* value = optional(key);
        if (value == nullptr)
            return std::nullopt;
        return readList<T>(*value, key, read);
    }

    // A whole answer that must be a JSON list of records.
    template <typename T>
    static std::vector<T> list(const Json& value, const char* recordName, const std::function<T(const Json&)>& read)
    {
        if (!value.is_array())
            throw JsonFormatError(std::string(recordName) + ": expected a list");
        std::vector<T> result;
        result.reserve(value.size());
        for (const Json& entry : value)
            result.push_back(read(entry));
        return result;
    }

    // Parses an ISO-8601 date-time text, with or without offset and fraction digits.
    static std::optional<QDateTime> parseDateTime(const QString& text);
    static QString toIsoText(const QDateTime& time);

private:
    template <typename T>
    std::vector<T> readList(const Json& value, const char* key, const std::function<T(const Json&)>& read) const
    {
        if (!value.is_array())
            fail(key, "a list");
        std::vector<T> result;
        result.reserve(value.size());
        for (const Json& entry : value)
            result.push_back(read(entry));
        return result;
    }

    [[noreturn]] void fail(const char* key, const char* expected) const;

    const Json& object;
    const char* record;
};
