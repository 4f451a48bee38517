#pragma once

#include "models/database/User.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The signed-in user (the local users row), or none while signed out, with the unread-notifications dot and
// the hit-detection algorithm last chosen on the developer page.
class UserModel : public QObject
{
    Q_OBJECT

public:
    // What the model reaches outside itself; the defaults go to the engine bridge and the server.
    struct Services
    {
        std::function<void(int algorithm)> sendAlgorithm;
        // Started and not awaited: its outcome changes nothing here.
        std::function<void()> postReadNotifications;
        // The staff mail domain whose accounts send no analytics; empty means defaultInternalMailDomain().
        QString internalMailDomain;
    };

    explicit UserModel(std::optional<User> user, Services services = Services());

    // The stored user or none; a failing database read is passed on to the caller.
    static QCoro::Task<std::unique_ptr<UserModel>> create(Services services = Services());

    // TAMBRIX_INTERNAL_MAIL_DOMAIN when set, else the built-in staff domain.
    static QString defaultInternalMailDomain();

    const std::optional<User>& user() const { return currentUser; }
    // Replaces the record with the freshly stored row and notifies.
    void setUser(const User& user);
    // The one sign-out path empties the model through this.
    void clear();

    // True for an e-mail that ends with "@" and the staff domain (case-sensitive). Computed once and kept
    // while a user with an e-mail exists.
    bool isTambrixAccount();

    std::optional<int> algorithmSystem() const { return algorithm; }
    // A given value is kept and sent to the engine; none changes nothing. Notifies either way.
    void setAlgorithmSystem(std::optional<int> value);

    bool notificationBubble() const { return bubble; }
    // Set by the data layer without a notification: the user update that follows notifies.
    void setNotificationBubble(bool shown) { bubble = shown; }
    // Tells the server the notifications were read (not awaited), hides the dot at once and notifies.
    void resetNotificationBubble();

signals:
    void changed();

private:
    std::optional<User> currentUser;
    Services services;
    std::optional<bool> internalAccountCache;
    std::optional<int> algorithm;
    bool bubble = false;
};
