#pragma once

#include "Communication/V2/OrientationMath.h"
#include "Communication/V2/SensorStreamListener.h"

#include <cstdint>
#include <mutex>

namespace tambrix {

// Which features of which sensors one subscription granted.
struct ble_subscription_t
{
    static constexpr int maxEntries = 10;
    static constexpr int deviceIds = 7; // 0..6

    bool active = false;
    uint8_t count = 0; // entries stored in `ids`
    uint8_t ids[maxEntries] {};
    uint32_t features[deviceIds] {}; // by device id; bit n set = feature n granted
};

// The four subscription lists of one sensor system, and the decoding of the streams they enable. Requests
// clear a list on the message thread while answers fill it and streams read it on the MIDI input thread:
// one lock guards the tables. Decoded records go to the listener on the decoding thread.
class SensorStreamDecoder
{
public:
    enum class List
    {
        stream,
        hit,
        button,
        pad
    };

    static constexpr uint32_t featureOrientation = 1u << 0;
    static constexpr uint32_t featureMotion = 1u << 1;
    static constexpr uint32_t featureExtraA = 1u << 11;
    static constexpr uint32_t featureExtraB = 1u << 12;

    explicit SensorStreamDecoder(SensorStreamListener& listener) : listener(listener) {}

    // Before a new request for the list: its features are cleared; count and ids stay.
    void clearFeatures(List list);
    // A subscription answer [type, n, n × (id, m, m × 3 bytes)].
    void ble_subscription_init(List list, const uint8_t* answer, uint32_t length);
    ble_subscription_t subscription(List list) const;

    // Stream messages, kind byte included. Malformed records are dropped with a log line.
    void decodePoseStream(const uint8_t* message, uint32_t length);
    void decodeHit(const uint8_t* message, uint32_t length);
    void decodeButton(const uint8_t* message, uint32_t length);

private:
    ble_subscription_t& table(List list);
    const ble_subscription_t& table(List list) const;

    SensorStreamListener& listener;
    mutable std::mutex lock;
    ble_subscription_t streamList, hitList, buttonList, padList;
    kv_pose_t poses[ble_subscription_t::deviceIds];
};

} // namespace tambrix
