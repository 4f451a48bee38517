#pragma once

// Which callout the hub draws over its picture; every value but stickSensor draws the knee callout.
enum class PositionIndicatorItem
{
    stickSensor,
    kneeSensor,
};
