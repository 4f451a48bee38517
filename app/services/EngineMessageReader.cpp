/*
 * Reads the values of an engine message by position and strict type, throwing
 * EngineMessageTypeError on any mismatch. The typed readers go through at(), which checks the
 * index, and report through fail().
 */
#include "EngineMessageReader.h"

#include <limits>
#include <string>

const tambrix::NativeValue& EngineMessageReader::at(size_t index) const
{
    if (index >= size())
        fail(index, "a value");
    // Indexes count from the reader's own start: with first at 2, index 0 is values[2].
    return values[first + index];
}

void EngineMessageReader::fail(size_t index, const char* expected)
{
    throw EngineMessageTypeError("value " + std::to_string(index) + " is not " + expected);
}

QString EngineMessageReader::text(size_t index) const
{
    const auto* value = at(index).getIf<std::string>();
    if (value == nullptr)
        fail(index, "a text");
    return QString::fromStdString(*value);
}

// Accepts both integer widths and widens the smaller; a real or a truth value is refused.
int64_t EngineMessageReader::integer64(size_t index) const
{
    const tambrix::NativeValue& value = at(index);
    if (const auto* small = value.getIf<int32_t>())
        return *small;
    if (const auto* large = value.getIf<int64_t>())
        return *large;
    fail(index, "an integer");
}

int EngineMessageReader::integer(size_t index) const
{
    const int64_t value = integer64(index);
    // A value such as 3000000000 is refused where int has 32 bits, instead of being cut to a wrong
    // number.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        fail(index, "an integer in range");
    return static_cast<int>(value);
}

double EngineMessageReader::real(size_t index) const
{
    const auto* value = at(index).getIf<double>();
    if (value == nullptr)
        fail(index, "a real");
    return *value;
}

bool EngineMessageReader::truth(size_t index) const
{
    const auto* value = at(index).getIf<bool>();
    if (value == nullptr)
        fail(index, "a truth value");
    return *value;
}

std::optional<double> EngineMessageReader::optionalReal(size_t index) const
{
    // Only a null value means none; an index past the end still throws.
    if (at(index).isNull())
        return std::nullopt;
    return real(index);
}
