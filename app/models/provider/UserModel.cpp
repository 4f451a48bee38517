/*
 * Holds the signed-in user in memory and passes the side effects, the engine message and the
 * server post, through replaceable functions. Setters change the state first and then emit
 * changed, so listeners read the new values.
 */
#include "UserModel.h"

#include "services/TambrixInterop.h"
#include "services/api/services/ProfileApiService.h"
#include "services/database/UserDatabaseService.h"

namespace {

// Each service is filled in on its own, so a caller can replace one and keep the defaults of the
// others.
UserModel::Services withDefaults(UserModel::Services services)
{
    if (!services.sendAlgorithm)
        services.sendAlgorithm = [](int value) { TambrixInterop::instance().sender().setAlgorithm(value); };
    if (!services.postReadNotifications)
        services.postReadNotifications = [] { ProfileApiService::postReadNotifications(); };
    if (services.internalMailDomain.isEmpty())
        services.internalMailDomain = UserModel::defaultInternalMailDomain();
    return services;
}

} // namespace

UserModel::UserModel(std::optional<User> user, Services services)
    : currentUser(std::move(user)), services(withDefaults(std::move(services)))
{
}

QCoro::Task<std::unique_ptr<UserModel>> UserModel::create(Services services)
{
    // Nothing is awaited here, so the database read runs during the call itself; an exception from
    // it reaches the caller when the task is awaited.
    co_return std::make_unique<UserModel>(UserDatabaseService::getUserFromDatabase(), std::move(services));
}

QString UserModel::defaultInternalMailDomain()
{
    const QString overridden = qEnvironmentVariable("TAMBRIX_INTERNAL_MAIL_DOMAIN");
    return overridden.isEmpty() ? QStringLiteral("tambrix.com") : overridden;
}

void UserModel::setUser(const User& user)
{
    currentUser = user;
    // Also announces a bubble set shortly before through setNotificationBubble, which emits
    // nothing itself.
    emit changed();
}

void UserModel::clear()
{
    currentUser.reset();
    emit changed();
}

bool UserModel::isTambrixAccount()
{
    const bool hasEmail = currentUser && currentUser->email;
    if (!hasEmail)
        internalAccountCache.reset();
    else if (!internalAccountCache)
        internalAccountCache = currentUser->email->endsWith('@' + services.internalMailDomain, Qt::CaseSensitive);
    return internalAccountCache.value_or(false);
}

void UserModel::setAlgorithmSystem(std::optional<int> value)
{
    // None keeps the last chosen algorithm and sends nothing to the engine.
    if (value)
    {
        algorithm = value;
        services.sendAlgorithm(*value);
    }
    emit changed();
}

void UserModel::resetNotificationBubble()
{
    services.postReadNotifications();
    bubble = false;
    emit changed();
}
