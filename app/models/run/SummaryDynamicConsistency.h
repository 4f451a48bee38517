#pragma once

#include "models/enums/DynamicConsistencyType.h"

// The dynamics of one limb: its value 0 to 1, and whether any of its hits was measured at all.
struct SummaryDynamicConsistencyItem
{
    DynamicConsistencyType type = DynamicConsistencyType::hands;
    double value = 0;
    bool measured = false;
};

struct SummaryDynamicConsistency
{
    SummaryDynamicConsistencyItem hands { DynamicConsistencyType::hands };
    SummaryDynamicConsistencyItem feet { DynamicConsistencyType::feet };
    double total = 0;
};
