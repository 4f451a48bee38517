#pragma once

#include "NativeValue.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>

// A value of an engine message that is missing or not of the kind its message carries there.
class EngineMessageTypeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads the values of one engine message (the list after its name) by position and kind. Every read throws
// EngineMessageTypeError when the value is missing or of another kind, so a message is either read whole or
// not acted on.
class EngineMessageReader
{
public:
    explicit EngineMessageReader(const tambrix::NativeValue::Array& values, size_t first = 1)
        : values(values), first(first)
    {
    }

    size_t size() const { return values.size() > first ? values.size() - first : 0; }

    QString text(size_t index) const;
    // The engine sends whole numbers as 32- or 64-bit integers; one outside int's range is an error.
    int integer(size_t index) const;
    int64_t integer64(size_t index) const;
    double real(size_t index) const;
    bool truth(size_t index) const;
    // A real or null.
    std::optional<double> optionalReal(size_t index) const;

private:
    const tambrix::NativeValue& at(size_t index) const;
    [[noreturn]] static void fail(size_t index, const char* expected);

    const tambrix::NativeValue::Array& values;
    size_t first;
};
