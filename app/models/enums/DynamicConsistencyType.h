#pragma once

// The limbs whose dynamics the summary reports separately.
enum class DynamicConsistencyType
{
    hands,
    feet,
};
