#pragma once

// Where a sensor is worn; the engine's device list reports a foot sensor as true.
enum class SensorPlacement
{
    stick,
    foot,
};
