#pragma once

#include "models/enums/DynamicConsistencyType.h"

#include <QDateTime>

#include <vector>

struct DynamicConsistencyData
{
    double value = 0;
    DynamicConsistencyType type = DynamicConsistencyType::hands;
};

// The dynamic consistency of one interval: hands first, then feet.
struct DynamicConsistencyDay
{
    std::vector<DynamicConsistencyData> values;
    QDateTime date;
};
