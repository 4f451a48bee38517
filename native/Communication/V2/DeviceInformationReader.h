#pragma once

#include "Interop/SecondGenerationListener.h"

#include <cstdint>

namespace tambrix {

// Reads the records of a device-information answer (the bytes after its kind byte).
class DeviceInformationReader
{
public:
    using Device = SecondGenerationListener::DeviceRecord;
    static constexpr uint32_t maxRecords = 5;

    // Fills at most 5 records (role 0 records are skipped, a record cut short ends the reading) and returns
    // how many were kept. Every record's role is cleared first.
    static uint32_t read(const uint8_t* bytes, uint32_t length, Device (&records)[maxRecords]);
};

} // namespace tambrix
