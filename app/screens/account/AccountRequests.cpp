/*
 * Reads the application state the account pages share: the session and time zone from the REST
 * client, the signed-in user from the providers.
 */
#include "AccountRequests.h"

#include "models/provider/Providers.h"
#include "models/provider/UserModel.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/api/ApiClient.h"

#include <stdexcept>

namespace AccountRequests {

namespace {

// Null means there is no user model to ask; an empty optional means the model is there but holds
// no user. Callers have to check both.
const std::optional<User>* storedUser()
{
    if (!Providers::isInstalled() || !Providers::shared().offers<UserModel>())
        return nullptr;
    return &Providers::of<UserModel>().user();
}

} // namespace

UserSession& session()
{
    UserSession* current = ApiClient::instance().userSession();
    if (current == nullptr)
        throw std::logic_error("AccountRequests::session: the REST client has no user session");
    return *current;
}

QCoro::Task<QString> timeZoneName() { co_return ApiClient::instance().timeZoneName(); }

QString signedInEmail()
{
    const std::optional<User>* user = storedUser();
    return user != nullptr && user->has_value() ? (*user)->email.value_or(QString()) : QString();
}

bool userIsVerified()
{
    // A missing `verified` counts as 0, and only the exact value 1 means confirmed.
    const std::optional<User>* user = storedUser();
    return user != nullptr && user->has_value() && (*user)->verified.value_or(0) == 1;
}

void logEvent(const QString& name, const AnalyticsParameters& parameters) { AnalyticsSink::shared().logEvent(name, parameters); }

} // namespace AccountRequests
