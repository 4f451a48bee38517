#pragma once

#include "AnalyticsParameters.h"


#include <QString>

#include <optional>

// The one way events leave the application (AnalyticsSink::shared() sends through it). It decides for every event alike: nothing goes out while a staff
// account is signed in, truth values travel as "Yes" and "No", and nobody waits for the sink.
class AnalyticsController
{
public:
    static AnalyticsController& instance();

    // Hands the event to the process's sink and returns; absent parameters send the event without any.
    void logEvent(const QString& name, const std::optional<AnalyticsParameters>& parameters = std::nullopt);

    // The parameters as the sink receives them: the same keys in the same order, truth values as texts.
    static AnalyticsParameters prepared(const AnalyticsParameters& parameters);

private:
    AnalyticsController() = default;
    // Read anew for every event: whether the signed-in user is one of ours.
    static bool internalAccountSignedIn();
};
