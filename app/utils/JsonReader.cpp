/*
 * Looks up keys in one JSON object and converts their values to Qt types, checking the type before
 * each conversion. The typed getters go through required() or optional() for the lookup, and a
 * mismatch ends in fail(), which throws. Date-times are read as texts first and then parsed, and
 * lists are read entry by entry through a callback.
 */
#include "JsonReader.h"

#include <QRegularExpression>
#include <QTimeZone>

// Keeps a reference to the value and the bare name pointer, copying neither: both must outlive the
// reader, so do not pass a temporary.
JsonReader::JsonReader(const Json& value, const char* recordName) : object(value), record(recordName)
{
    if (!value.is_object())
        throw JsonFormatError(std::string(recordName) + ": expected an object");
}

// Never returns, so the getters can use the value right after their check without a further
// branch.
void JsonReader::fail(const char* key, const char* expected) const
{
    throw JsonFormatError(std::string(record) + ": \"" + key + "\" must be " + expected);
}

// A key holding null counts as present here; the typed getters then refuse it by its type.
const JsonReader::Json& JsonReader::required(const char* key) const
{
    const auto found = object.find(key);
    if (found == object.end())
        fail(key, "present");
    return *found;
}

// The pointer leads into the object that was read, and stays usable only as long as that object is
// alive and unchanged.
const JsonReader::Json* JsonReader::optional(const char* key) const
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return nullptr;
    return &*found;
}

QString JsonReader::requiredString(const char* key) const
{
    const Json& value = required(key);
    if (!value.is_string())
        fail(key, "a text");
    return QString::fromStdString(value.get<std::string>());
}

std::optional<QString> JsonReader::optionalString(const char* key) const
{
    const Json* value = optional(key);
    if (value == nullptr)
        return std::nullopt;
    if (!value->is_string())
        fail(key, "a text");
    return QString::fromStdString(value->get<std::string>());
}

qint64 JsonReader::requiredInt(const char* key) const
{
    const Json& value = required(key);
    // Tests how the number was written, not its value: 80 passes, 80.0 fails.
    if (!value.is_number_integer())
        fail(key, "an integer");
    return value.get<qint64>();
}

std::optional<qint64> JsonReader::optionalInt(const char* key) const
{
    const Json* value = optional(key);
    if (value == nullptr)
        return std::nullopt;
    if (!value->is_number_integer())
        fail(key, "an integer");
    return value->get<qint64>();
}

bool JsonReader::requiredBool(const char* key) const
{
    const Json& value = required(key);
    if (!value.is_boolean())
        fail(key, "a truth value");
    return value.get<bool>();
}

std::optional<bool> JsonReader::optionalBool(const char* key) const
{
    const Json* value = optional(key);
    if (value == nullptr)
        return std::nullopt;
    if (!value->is_boolean())
        fail(key, "a truth value");
    return value->get<bool>();
}

double JsonReader::requiredNumber(const char* key) const
{
    const Json& value = required(key);
    if (!value.is_number())
        fail(key, "a number");
    return value.get<double>();
}

double JsonReader::requiredReal(const char* key) const
{
    const Json& value = required(key);
    if (!value.is_number_float())
        fail(key, "a real");
    return value.get<double>();
}

QDateTime JsonReader::requiredDateTime(const char* key) const
{
    // A value that is not a text already fails in requiredString(), so the failure below concerns
    // only texts that are no date-time.
    const auto parsed = parseDateTime(requiredString(key));
    if (!parsed)
        fail(key, "an ISO-8601 date-time");
    return *parsed;
}

std::optional<QDateTime> JsonReader::optionalDateTime(const char* key) const
{
    const auto text = optionalString(key);
    if (!text)
        return std::nullopt;
    const auto parsed = parseDateTime(*text);
    // A present but unparsable text fails the record; it is not treated as absent.
    if (!parsed)
        fail(key, "an ISO-8601 date-time");
    return parsed;
}

std::vector<qint64> JsonReader::requiredIntList(const char* key) const
{
    // One entry of the wrong type fails the whole list, and the message names the list's key, not
    // the entry's position.
    return requiredList<qint64>(key, [this, key](const Json& entry) {
        if (!entry.is_number_integer())
            fail(key, "a list of integers");
        return entry.get<qint64>();
    });
}

std::vector<QString> JsonReader::requiredStringList(const char* key) const
{
    return requiredList<QString>(key, [this, key](const Json& entry) {
        if (!entry.is_string())
            fail(key, "a list of texts");
        return QString::fromStdString(entry.get<std::string>());
    });
}

// Returns none instead of throwing, so the caller decides what a bad text means. A text without an
// offset is taken as local time.
std::optional<QDateTime> JsonReader::parseDateTime(const QString& text)
{
    // Qt's ISO reader takes 3 fraction digits at most; trim longer fractions (6 from some servers).
    static const QRegularExpression longFraction(R"((\.\d{3})\d+)");
    QString trimmed = text.trimmed();
    // Cuts the extra digits without rounding: "12:00:00.123987Z" becomes "12:00:00.123Z".
    trimmed.replace(longFraction, "\\1");
    QDateTime parsed = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

QString JsonReader::toIsoText(const QDateTime& time)
{
    // Converted to UTC first, so the text ends in Z whatever zone the time had: 14:00:00.5 at
    // +02:00 is written as 12:00:00.500Z.
    return time.toUTC().toString(Qt::ISODateWithMs);
}
