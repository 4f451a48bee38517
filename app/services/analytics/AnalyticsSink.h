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

    // Where the application's parts send their events: through the analytics controller's rules (nothing for
    // a staff account, truth values as "Yes"/"No") to the target below.
    static AnalyticsSink& shared();
    // The process's target: a local log in the data folder until the start-up or a test installs another.
    static AnalyticsSink& target();
    static void install(std::unique_ptr<AnalyticsSink> sink);
};

// Appends {"event": name, "parameters": {...}, "time": ISO text} lines to a file, the parameters in the
// order they were given. Events come with every drum hit, so the caller only queues the event: one worker
// thread formats and writes the lines, in call order, to a file it keeps open, and starts the file afresh
// (keeping one older file beside it) once it grows past the size limit. A file that cannot be written loses
// its lines, never the program.
class LocalAnalyticsSink : public AnalyticsSink
{
public:
    static constexpr qint64 defaultSizeLimit = 4 * 1024 * 1024;

    explicit LocalAnalyticsSink(QString filePath = defaultFilePath(), qint64 sizeLimit = defaultSizeLimit);
    ~LocalAnalyticsSink() override;
    static QString defaultFilePath();

    void logEvent(const QString& name, const AnalyticsParameters& parameters) override;
    // Waits until every queued event has been written (tests, shut-down).
    void flush();

private:
    class Writer;
    std::unique_ptr<Writer> writer;
};
