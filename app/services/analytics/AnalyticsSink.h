#pragma once

#include "AnalyticsParameters.h"

#include <QString>

#include <memory>

// Where analytics events go. There is no analytics service on this platform: the process's sink writes
// each event as one JSON line to a local log and sends nothing over the network.
class AnalyticsSink
{
public:
    virtual ~AnalyticsSink() = default;
    virtual void logEvent(const QString& name, const AnalyticsParameters& parameters) = 0;

    // The process's sink; a local log in the data folder until the start-up or a test installs another.
    static AnalyticsSink& shared();
    static void install(std::unique_ptr<AnalyticsSink> sink);
};

// Appends {"event": name, "parameters": {...}, "time": ISO text} lines to a file, the parameters in the
// order they were given.
class LocalAnalyticsSink : public AnalyticsSink
{
public:
    explicit LocalAnalyticsSink(QString filePath = defaultFilePath());
    static QString defaultFilePath();

    void logEvent(const QString& name, const AnalyticsParameters& parameters) override;

private:
    QString filePath;
};
