#pragma once

#include "Environment.h"
#include "HttpClient.h"
#include "TokenStore.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class Clock;
class Scheduler;
class SecureStore;
class SettingsStore;
class UserSession;

// The process's one REST client: a public HTTP client that sends no token and an authenticated one that
// adds the session token and renews an expired access token, both on the base URL of the selected server.
class ApiClient : public QObject
{
    Q_OBJECT

public:
    static inline const QByteArray tokenHeader = QByteArrayLiteral("Authentication");
    // The platform value the server expects in the session requests.
    static inline const QString platform = QStringLiteral("macos");

    struct Options
    {
        SettingsStore* settings = nullptr;
        SecureStore* secureStore = nullptr;
        const Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        QString version;
        QString build;
        // The language code for the "language" header; none leaves the header out (no root context yet).
        std::function<std::optional<QString>()> languageCode;
        std::function<QString()> timeZoneName;
    };

    explicit ApiClient(Options options);
    ~ApiClient() override;

    // The process's client, built with the process's stores at first use.
    static ApiClient& instance();
    // Puts a client in place of the process's one (start-up and tests); the earlier one is destroyed.
    static void install(std::unique_ptr<ApiClient> client);

    static Environment environment();
    // Does not move clients that exist: whoever switches also calls setBaseUrl.
    static void setEnvironment(Environment environment);
    // TAMBRIX_API_URL when set; otherwise the setting "apiProductionUrl" or "apiStagingUrl", or its default.
    static QUrl serverUrl(Environment environment);

    // "version", "build" and, while a language is known, "language".
    std::map<QByteArray, QByteArray> headers() const;

    HttpClient& publicClient() { return *publicHttp; }
    HttpClient& authenticatedClient() { return *authenticatedHttp; }
    void setBaseUrl(const QUrl& url);

    // None until getTokenHeaders first ran; then {"Authentication": access token} or empty.
    const std::optional<std::map<QByteArray, QByteArray>>& tokenHeaders() const { return currentTokenHeaders; }
    QCoro::Task<> getTokenHeaders();

    TokenStore& tokens() { return *tokenStore; }
    const Clock& clock() const { return *options.clock; }
    Scheduler& scheduler() { return *options.scheduler; }
    QString timeZoneName() const { return options.timeZoneName(); }

    // The shared-state layer, while the root of the UI exists; none before and after.
    void setUserSession(UserSession* session) { userSessionPointer = session; }
    UserSession* userSession() const { return userSessionPointer; }

signals:
    // The refresh token has expired or the server refused it: the user state was cleared (when a session
    // was set).
    void sessionExpired();
    // A request of either client was answered in 2xx: the server can be reached. Emitted while the request
    // is still being handled.
    void serverReached();
    // A request found no answer or a fault of the server's own (5xx). Emitted the same way.
    void serverMissed();
    // getTokenHeaders has set the token header map (the network pictures wait for its first setting).
    void tokenHeadersChanged();

private:
    Options options;
    std::unique_ptr<TokenStore> tokenStore;
    std::unique_ptr<HttpClient> publicHttp;
    std::unique_ptr<HttpClient> authenticatedHttp;
    std::optional<std::map<QByteArray, QByteArray>> currentTokenHeaders;
    UserSession* userSessionPointer = nullptr;
};
