/*
 * Lets a test read back the analytics events logged while it runs: a private sink, handed to
 * AnalyticsSink, appends to a vector the outer object owns, and the query methods read that
 * vector.
 */
#pragma once

#include "services/analytics/AnalyticsSink.h"

#include <QStringList>

#include <memory>
#include <vector>

// Installs itself as the process's analytics sink for its lifetime and keeps every event in order.
class RecordingAnalytics
{
public:
    struct Event
    {
        QString name;
        AnalyticsParameters parameters;
    };

    RecordingAnalytics()
    {
        auto sink = std::make_unique<Sink>(events);
        AnalyticsSink::install(std::move(sink));
    }
    // Replaces the sink while `events`, to which it holds a reference, is still alive; members are
    // destroyed only after this body.
    ~RecordingAnalytics() { AnalyticsSink::install(nullptr); }

    QStringList names() const
    {
        QStringList list;
        for (const Event& event : events)
            list << event.name;
        return list;
    }
    // Searches from the newest event back; null if the name was never logged. Logging another
    // event or calling clear() can invalidate the pointer.
    const Event* last(const QString& name) const
    {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name)
                return &*it;
        return nullptr;
    }
    void clear() { events.clear(); }

    std::vector<Event> events;

private:
    class Sink : public AnalyticsSink
    {
    public:
        explicit Sink(std::vector<Event>& into) : into(into) {}
        void logEvent(const QString& name, const AnalyticsParameters& parameters) override
        {
            into.push_back({ name, parameters });
        }
        std::vector<Event>& into;
    };
};
