/*
 * Splits a device-information answer into records whose size depends on the role byte and, for
 * sensors, on the length of the whole answer. Kept records are numbered without gaps from 0, in
 * the order they arrive.
 */
#include "DeviceInformationReader.h"

#include "Communication/V2/V2Messages.h"
#include "Communication/V2/V2Protocol.h"

#include <juce_core/juce_core.h>

namespace tambrix {

namespace {

// All records start with a role byte and three 4-byte numbers, 13 bytes; a relay adds a fourth
// number, a sensor at most one status byte.
constexpr uint32_t relayRecordBytes = 17;
constexpr uint32_t sensorRecordWithStatusBytes = 14;
constexpr uint32_t sensorRecordBytes = 13;

} // namespace

uint32_t DeviceInformationReader::read(const uint8_t* bytes, uint32_t length, Device (&records)[maxRecords])
{
    // Done before the early return, so that unused records are recognisable by their role even
    // after a null input.
    for (auto& record : records)
        record.role = v2::roleUndefined;
    if (bytes == nullptr)
        return 0;

    // Sensor records carry a status byte only when the answer is one relay record and whole 14-byte records.
    const bool withStatus = length >= relayRecordBytes && (length - relayRecordBytes) % sensorRecordWithStatusBytes == 0;
    uint32_t kept = 0;
    uint32_t offset = 0;
    while (kept < maxRecords && offset < length)
    {
        const int32_t role = bytes[offset];
        // An answer of 45 bytes is 17 + 2 * 14, so its sensors have a status; with 43 bytes, 26 is
        // no multiple of 14 and they take 13 each.
        const uint32_t recordBytes = role == v2::roleRelay ? relayRecordBytes
                                     : withStatus           ? sensorRecordWithStatusBytes
                                                            : sensorRecordBytes;
        if (offset + recordBytes > length)
        {
            juce::Logger::writeToLog("V2 device information: record " + juce::String(kept) + " cut short after " +
                                     juce::String(length - offset) + " bytes, not counted");
            break;
        }
        const uint8_t* field = bytes + offset;
        Device record;
        record.slot = static_cast<int32_t>(kept);
        record.role = role;
        record.id = v2::readBigEndian32(field + 1);
        record.applicationVersion = static_cast<int32_t>(v2::readBigEndian32(field + 5));
        record.bootVersion = static_cast<int32_t>(v2::readBigEndian32(field + 9));
        if (role == v2::roleRelay)
        {
            record.softDeviceVersion = static_cast<int32_t>(v2::readBigEndian32(field + 13));
        }
        else if (withStatus)
        {
            // A status of 0xD0 means charging with battery 80.
            record.charging = (field[13] & 0x80u) != 0 ? 1 : 0;
            record.battery = field[13] & 0x7Fu;
        }
        offset += recordBytes;
        if (role == v2::roleUndefined)
            continue; // read, not kept: the next record takes the slot
        records[kept++] = record;
    }
    return kept;
}

} // namespace tambrix
