/*
 * Filters each event before it reaches the sink: it is dropped while an internal account is signed
 * in, otherwise its bool values become texts and it goes to AnalyticsSink::target(). The account
 * is looked up at each call, so signing in or out takes effect with the next event.
 */
#include "AnalyticsController.h"

#include "AnalyticsSink.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "utils/navigation/NavigatorKeys.h"

AnalyticsController& AnalyticsController::instance()
{
    static AnalyticsController controller;
    return controller;
}

bool AnalyticsController::internalAccountSignedIn()
{
    // Events raised before the root navigator exists (start-up) are sent.
    if (NavigatorKeys::applicationKey().isNull())
        return false;
    UserModel* users = SharedModels::find<UserModel>();
    return users != nullptr && users->user() && users->isTambrixAccount();
}

AnalyticsParameters AnalyticsController::prepared(const AnalyticsParameters& parameters)
{
    AnalyticsParameters sent;
    for (const auto& [name, value] : parameters.entries())
    {
        // Tests the stored type, not whether the value converts to bool, so an int 1 stays 1 while
        // true becomes "Yes".
        if (value.typeId() == QMetaType::Bool)
            sent.add(name, value.toBool() ? QStringLiteral("Yes") : QStringLiteral("No"));
        else
            sent.add(name, value);
    }
    return sent;
}

void AnalyticsController::logEvent(const QString& name, const std::optional<AnalyticsParameters>& parameters)
{
    if (internalAccountSignedIn())
        return;
    // This has to be target() and not shared(): the shared sink calls this method, and the two
    // would call each other without end.
    AnalyticsSink::target().logEvent(name, parameters ? prepared(*parameters) : AnalyticsParameters {});
}
