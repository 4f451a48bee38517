#include "SensorStreamDecoder.h"

#include "Communication/V2/V2Messages.h"

#include <juce_core/juce_core.h>

namespace tambrix {

namespace {

constexpr uint32_t orientationBytes = 8;
constexpr uint32_t motionBytes = 3;
constexpr int16_t motionScale = 10;

float quaternionComponent(const uint8_t* bytes)
{
    return 2.0f * static_cast<float>(v2::readLittleEndian16(bytes)) / 65535.0f - 1.0f;
}

int16_t scaledSigned(uint8_t byte) { return static_cast<int16_t>(static_cast<int8_t>(byte) * motionScale); }
int16_t scaledUnsigned(uint8_t byte) { return static_cast<int16_t>(byte * motionScale); }

void logDropped(const char* what, uint32_t length)
{
    juce::Logger::writeToLog(juce::String("V2 stream: ") + what + " (" + juce::String(length) + " bytes) dropped");
}

} // namespace

ble_subscription_t& SensorStreamDecoder::table(List list)
{
    switch (list)
    {
    case List::stream: return streamList;
    case List::hit: return hitList;
    case List::button: return buttonList;
    case List::pad: break;
    }
    return padList;
}

const ble_subscription_t& SensorStreamDecoder::table(List list) const
{
    return const_cast<SensorStreamDecoder*>(this)->table(list);
}

void SensorStreamDecoder::clearFeatures(List list)
{
    std::lock_guard guard(lock);
    auto& entry = table(list);
    std::fill(std::begin(entry.features), std::end(entry.features), 0u);
}

ble_subscription_t SensorStreamDecoder::subscription(List list) const
{
    std::lock_guard guard(lock);
    return table(list);
}

void SensorStreamDecoder::ble_subscription_init(List list, const uint8_t* answer, uint32_t length)
{
    if (answer == nullptr || length < 2)
    {
        logDropped("subscription answer too short", length);
        return;
    }
    std::lock_guard guard(lock);
    auto& entry = table(list);
    const uint8_t entries = answer[1];
    entry.active = entries != 0;
    entry.count = 0;
    uint32_t offset = 2;
    for (int i = 0; i < entries && offset + 2 <= length; ++i)
    {
        const uint8_t id = answer[offset];
        const uint8_t items = answer[offset + 1];
        offset += 2;
        const bool stored = entry.count < ble_subscription_t::maxEntries && id < ble_subscription_t::deviceIds;
        if (stored)
        {
            entry.ids[entry.count++] = id;
            entry.features[id] = 0;
        }
        else if (id >= ble_subscription_t::deviceIds)
        {
            juce::Logger::writeToLog("V2 stream: subscription for device id " + juce::String(id) + " skipped");
        }
        for (int item = 0; item < items && offset + 3 <= length; ++item, offset += 3)
            if (stored)
                entry.features[id] |= 1u << (answer[offset] & 0x1Fu);
        if (stored && id == 0)
            break; // id 0 closes the list
    }
}

void SensorStreamDecoder::decodePoseStream(const uint8_t* message, uint32_t length)
{
    if (length < 2 || message[1] != 0)
        return;
    struct Record
    {
        uint8_t id;
        bool rotated;
        kv_euler_t angles;
        bool moved;
        int16_t x, y, z;
    };
    Record records[ble_subscription_t::maxEntries] {};
    int recordCount = 0;
    {
        std::lock_guard guard(lock);
        uint32_t offset = 2;
        for (int i = 0; i < streamList.count; ++i)
        {
            const uint8_t id = streamList.ids[i];
            const uint32_t features = streamList.features[id];
            Record& record = records[recordCount];
            record.id = id;
            bool complete = true;
            if ((features & featureOrientation) != 0)
            {
                if (offset + orientationBytes > length)
                {
                    complete = false;
                }
                else
                {
                    const uint8_t* q = message + offset;
                    const kv_quaternion_t quaternion { quaternionComponent(q), quaternionComponent(q + 2),
                                                       quaternionComponent(q + 4), quaternionComponent(q + 6) };
                    record.angles = kv_math_quaternion_to_euler(quaternion, poses[id]);
                    record.rotated = true;
                    offset += orientationBytes;
                }
            }
            if (complete && (features & featureMotion) != 0)
            {
                if (offset + motionBytes > length)
                {
                    complete = false;
                }
                else
                {
                    record.x = scaledSigned(message[offset]);
                    record.y = scaledSigned(message[offset + 1]);
                    record.z = scaledUnsigned(message[offset + 2]);
                    record.moved = true;
                    offset += motionBytes;
                }
            }
            if (!complete)
            {
                logDropped("pose record cut short", length);
                break;
            }
            ++recordCount;
        }
    }
    for (int i = 0; i < recordCount; ++i)
    {
        const auto& record = records[i];
        const auto id = static_cast<int16_t>(record.id);
        if (record.rotated)
            listener.onRotateEvent(id, static_cast<double>(record.angles.yaw), static_cast<double>(record.angles.pitch));
        if (record.moved)
            listener.onMoveEvent(id, record.x, record.y, record.z);
    }
}

void SensorStreamDecoder::decodeHit(const uint8_t* message, uint32_t length)
{
    if (length < 2)
    {
        logDropped("hit without a device id", length);
        return;
    }
    const uint8_t id = message[1];
    if (id >= ble_subscription_t::deviceIds)
    {
        logDropped("hit of an unknown device id", length);
        return;
    }
    uint32_t features = 0;
    {
        std::lock_guard guard(lock);
        features = hitList.features[id];
    }
    uint32_t needed = 2;
    if ((features & featureMotion) != 0)
        needed += motionBytes;
    if ((features & featureExtraA) != 0)
        ++needed;
    if ((features & featureExtraB) != 0)
        ++needed;
    if (length < needed)
    {
        logDropped("hit cut short", length);
        return;
    }
    int16_t x = 0, y = 0, z = 0, extraA = 0, extraB = 0;
    uint32_t offset = 2;
    if ((features & featureMotion) != 0)
    {
        x = scaledSigned(message[offset]);
        y = scaledSigned(message[offset + 1]);
        z = scaledUnsigned(message[offset + 2]);
        offset += motionBytes;
    }
    if ((features & featureExtraA) != 0)
        extraA = message[offset++];
    if ((features & featureExtraB) != 0)
        extraB = message[offset++];
    listener.onHitEvent(x, y, z, extraA, static_cast<int16_t>(id), extraB);
}

void SensorStreamDecoder::decodeButton(const uint8_t* message, uint32_t length)
{
    if (length < 4)
    {
        logDropped("button record cut short", length);
        return;
    }
    listener.onButtonEvent(static_cast<int16_t>(message[1]), static_cast<int16_t>(message[2]), message[3] != 0);
}

} // namespace tambrix
