#pragma once

#include "services/api/UserSession.h"

#include <QStringList>
#include <nlohmann/json.hpp>

#include <vector>

// Stands in for the shared-state layer: records what the services asked of it, keeps the last stored user,
// and signs out the way the user store does (tokens removed, token headers rebuilt).
class RecordingUserSession : public UserSession
{
public:
    QCoro::Task<> clearUserState() override;
    QCoro::Task<bool> holdsUserState() override;
    QCoro::Task<nlohmann::ordered_json> handleUserResponse(const nlohmann::ordered_json& body) override;
    QCoro::Task<bool> insertRegisteredUser(const RegisterResponse& answer, const QString& name, const QString& email) override;
    void reloadUserModel() override { calls << "reloadUserModel"; }
    QCoro::Task<> sendCurrentNotificationToken() override;
    QCoro::Task<> resetLocalContent() override;
    QCoro::Task<> replaceContent(ServerContent content) override;
    QCoro::Task<> fetchCoursesAndTooltips() override;
    QCoro::Task<> loadSelectedKitIntoEngine() override;
    void loggedIn() override { calls << "loggedIn"; }
    void startFreePlayTracking() override { calls << "startFreePlayTracking"; }
    void queueFailedRequest(const HttpRequest& request, FailedRequestType type) override;
    void dropQueuedRequests(const QString& path, const QString& method) override
    {
        calls << "dropQueuedRequests " + method + " " + path;
    }

    QStringList calls;
    nlohmann::ordered_json storedUser;
    struct Queued
    {
        QString method;
        QString path;
        std::string body;
        FailedRequestType type;
    };
    std::vector<Queued> queued;
};
