#pragma once

#include "services/api/UserSession.h"

#include <QString>

#include <functional>

class Clock;
class SettingsStore;
class UserModel;

// The shared-state layer as the API services see it: the user store, the user model, the stored tokens, the
// offline queue and the engine. One lives as long as the root of the UI and is handed to the REST client.
class ApplicationUserSession : public UserSession
{
public:
    // Sends the selected library's instrument list and then the selected kit's description to the engine.
    using KitLoader = std::function<void(const QString& instruments, const QString& drumKit)>;

    struct Options
    {
        UserModel* userModel = nullptr;
        SettingsStore* settings = nullptr;
        const Clock* clock = nullptr;
        // Empty means the process's engine bridge.
        KitLoader loadKit;
    };

    explicit ApplicationUserSession(Options options);

    QCoro::Task<> clearUserState() override;
    QCoro::Task<> endRefusedSession() override;
    QCoro::Task<bool> holdsUserState() override;
    QCoro::Task<nlohmann::ordered_json> handleUserResponse(const nlohmann::ordered_json& body) override;
    QCoro::Task<bool> insertRegisteredUser(const RegisterResponse& answer, const QString& name, const QString& email) override;
    void reloadUserModel() override;
    QCoro::Task<> sendCurrentNotificationToken() override;
    QCoro::Task<> resetLocalContent() override;
    QCoro::Task<> replaceContent(ServerContent content) override;
    QCoro::Task<> fetchCoursesAndTooltips() override;
    QCoro::Task<> loadSelectedKitIntoEngine() override;
    void loggedIn() override;
    void startFreePlayTracking() override;
    void queueFailedRequest(const HttpRequest& request, FailedRequestType type) override;
    void dropQueuedRequests(const QString& path, const QString& method) override;

private:
    QCoro::Task<> signOut(bool keepQueue);
    void sendSelectedKitToEngine();
    // The shared kit model, once it exists, reads the kits and the selected kit again.
    static QCoro::Task<> reloadDrumKits();

    Options options;
};
