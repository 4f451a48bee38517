#pragma once

#include <stdexcept>
#include <string>

// A server answer or stored record that does not have the expected shape. The message names the record and
// the key, never the value: values may be tokens or personal data.
class JsonFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
