#pragma once

#include "services/api/AsyncSerialQueue.h"
#include "services/api/HttpInterceptor.h"
#include "utils/LifeGuard.h"

class ApiClient;

// Renews an expired access token: a 403 "token-expired" answer of the authenticated client refreshes the
// token through "/security/get-access-token" and sends the request again, and the caller receives that
// answer as its own. Errors are handled one at a time, so requests that fail together cause one refresh.
// A replayed request never waits on this queue: its failure goes straight to its caller. A refresh the server
// refuses, like a refresh token past its end, ends the session.
class RefreshTokenInterceptor : public HttpInterceptor
{
public:
    static inline const QString refreshPath = QStringLiteral("/security/get-access-token");

    explicit RefreshTokenInterceptor(ApiClient& client) : client(client) {}
    QCoro::Task<std::optional<HttpResponse>> onError(const HttpError& error) override;

private:
    struct Renewal
    {
        // The new access token; none when the refresh failed in any way.
        std::optional<QString> accessToken;
        // The server answered the refresh with a refusal (4xx), not a fault of its own or of the network.
        bool refused = false;
    };

    static bool isTokenExpired(const HttpError& error);
    static bool isRefusal(const HttpError& error);
    QCoro::Task<Renewal> refresh(const QString& refreshToken);
    // The session is over: signed out, the user's queued requests kept for their next sign-in.
    QCoro::Task<> endSession();

    ApiClient& client;
    AsyncSerialQueue queue;
    // Last, so it is the first to go: a refresh that ends after the client went leaves it alone.
    LifeGuard life;
};
