#pragma once

#include "services/analytics/AnalyticsSink.h"

#include <QString>

#include <vector>

// Keeps the names of the events logged to it, in order.
class RecordingSink : public AnalyticsSink
{
public:
    void logEvent(const QString& name, const AnalyticsParameters&) override { names.push_back(name); }
    std::vector<QString> names;
};
