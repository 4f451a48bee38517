#pragma once

#include <cstdint>

namespace tambrix {

// The decoded pose, motion, button and hit streams of the sensors behind a relay.
class SensorStreamListener
{
public:
    virtual ~SensorStreamListener() = default;
    virtual void onRotateEvent(int16_t device, double yaw, double pitch) = 0;
    virtual void onMoveEvent(int16_t device, int16_t x, int16_t y, int16_t z) = 0;
    virtual void onButtonEvent(int16_t device, int16_t button, bool pressed) = 0;
    virtual void onHitEvent(int16_t x, int16_t y, int16_t z, int16_t extraA, int16_t device, int16_t extraB) = 0;
};

} // namespace tambrix
