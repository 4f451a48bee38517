#pragma once

#include "models/enums/FailedRequestType.h"
#include "models/responses/CourseResponse.h"

#include <QCoroTask>
#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

struct HttpRequest;
struct RegisterResponse;

// What the API services need of the rest of the application: the user store, the shared models, the engine
// and analytics. The operations that the account Parts give "the models" take one of these instead; the
// application's shared-state layer implements it, tests pass a recording one.
class UserSession
{
public:
    // The server's content in full, read but not yet stored.
    struct ServerContent
    {
        std::optional<nlohmann::ordered_json> user; // the user record's body; none while signed out
        std::vector<CourseResponse> courses;
        std::vector<TooltipResponse> tooltips;
    };

    virtual ~UserSession() = default;

    // The one sign-out path: empty and reseed the local content, clear the settings and the stored tokens,
    // clear the user and follow models, reload the kit into the engine.
    virtual QCoro::Task<> clearUserState() = 0;
    // The server refused the session (its refresh token): signed out as above, but the user's queued
    // requests stay for that user's next sign-in, since the user did not choose to leave.
    virtual QCoro::Task<> endRefusedSession() { co_await clearUserState(); }
    // Whether anyone's state is stored: a user record or session tokens.
    virtual QCoro::Task<bool> holdsUserState() = 0;
    // Clears only a state that exists: a failed sign-in of someone not signed in keeps every preference.
    QCoro::Task<> clearHeldUserState()
    {
        // Awaited into a named value: this compiler loses the awaited task when co_await sits in a condition.
        const bool held = co_await holdsUserState();
        if (held)
            co_await clearUserState();
    }
    // Stores the server's user record and reloads the user model; returns the stored user's JSON map.
    virtual QCoro::Task<nlohmann::ordered_json> handleUserResponse(const nlohmann::ordered_json& body) = 0;
    // Records a new registration; returns its "verified".
    virtual QCoro::Task<bool> insertRegisteredUser(const RegisterResponse& answer, const QString& name, const QString& email) = 0;
    // Reloads the user model from the database, not awaited.
    virtual void reloadUserModel() = 0;
    virtual QCoro::Task<> sendCurrentNotificationToken() = 0;
    // Empties the content tables and writes the built-in rows again.
    virtual QCoro::Task<> resetLocalContent() = 0;
    // Puts the content in place of the stored one in one transaction (the built-in rows written again), then
    // refreshes the user and courses models. A failure leaves the database as it was.
    virtual QCoro::Task<> replaceContent(ServerContent content) = 0;
    // Fetches the course list and the tooltips at the same time.
    virtual QCoro::Task<> fetchCoursesAndTooltips() = 0;
    // Sends the selected library's sounds and the selected kit to the engine.
    virtual QCoro::Task<> loadSelectedKitIntoEngine() = 0;
    virtual void loggedIn() = 0;
    virtual void startFreePlayTracking() = 0;
    // Hands a request that found no network to the offline queue; returns at once.
    virtual void queueFailedRequest(const HttpRequest& request, FailedRequestType type) = 0;
    // A queueable request went through: requests queued for the same address and method are stale.
    virtual void dropQueuedRequests(const QString& path, const QString& method) = 0;
};
