#pragma once

#include <QString>

// The analytics event of a session upload ("finished_tracking_session" with its mode and device). The
// analytics layer implements it; without one, no event is sent.
class TrackingAnalytics
{
public:
    virtual ~TrackingAnalytics() = default;
    virtual void sendTrackingSession(const QString& mode, const QString& device) = 0;
};
