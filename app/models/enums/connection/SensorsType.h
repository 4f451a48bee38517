#pragma once

// The kind of the connected inputs, named by the first listed device.
enum class SensorsType
{
    korvanta1,
    korvanta2,
    electronicDrumKit,
};
