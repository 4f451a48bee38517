#include "RefreshTokenInterceptor.h"

#include "models/requests/RefreshTokenRequest.h"
#include "models/responses/ErrorResponse.h"
#include "models/responses/RefreshTokenResponse.h"
#include "services/api/ApiClient.h"
#include "services/api/UserSession.h"
#include "utils/Clock.h"
#include "utils/JsonFormatError.h"
#include "utils/JsonReader.h"

bool RefreshTokenInterceptor::isTokenExpired(const HttpError& error)
{
    if (!error.hasResponse() || error.status() != 403)
        return false;
    try
    {
        return ErrorResponse::fromJson(error.response()->json()).state() == FormValidationState::tokenExpired;
    }
    catch (const JsonFormatError&)
    {
        return false;
    }
}

QCoro::Task<std::optional<HttpResponse>> RefreshTokenInterceptor::onError(const HttpError& error)
{
    // Waiting here would wait behind the very turn that is replaying this request.
    if (error.request().isReplay)
        co_return std::nullopt;

    const LifeGuard::Watch alive = life.watch();
    AsyncSerialQueue::Turn turn = co_await queue.wait();
    const auto gone = [&turn, &alive] {
        if (!alive)
            turn.abandon();
        return !alive;
    };
    if (gone() || !isTokenExpired(error))
        co_return std::nullopt;
    std::optional<Tokens> stored = co_await client.tokens().read();
    if (gone() || !stored)
        co_return std::nullopt;

    const QDateTime now = client.clock().now();
    QString accessToken;
    const auto sent = error.request().headers.find(ApiClient::tokenHeader);
    const bool sentStoredToken = sent != error.request().headers.end() && sent->second == stored->accessToken.toUtf8();
    if (stored->accessTokenValid(now) && !sentStoredToken)
    {
        // An earlier failure in the queue has already refreshed: the stored token is newer than the one sent.
        accessToken = stored->accessToken;
    }
    else if (stored->refreshTokenExpired(now))
    {
        if (UserSession* session = client.userSession())
            co_await session->clearUserState();
        if (gone())
            co_return std::nullopt;
        emit client.sessionExpired();
        co_return std::nullopt;
    }
    else
    {
        const std::optional<QString> renewed = co_await refresh(stored->refreshToken);
        if (gone() || !renewed)
            co_return std::nullopt;
        accessToken = *renewed;
    }
    // The replay does not hold the queue: later failures go on while it is under way.
    turn.release();

    HttpRequest replay;
    replay.method = error.request().method;
    replay.path = error.request().path;
    replay.headers = error.request().headers;
    replay.headers[ApiClient::tokenHeader] = accessToken.toUtf8();
    replay.jsonBody = error.request().jsonBody;
    replay.multipartFile = error.request().multipartFile;
    replay.silenceLimit = error.request().silenceLimit;
    replay.isReplay = true;
    co_return co_await client.authenticatedClient().send(std::move(replay));
}

QCoro::Task<std::optional<QString>> RefreshTokenInterceptor::refresh(const QString& refreshToken)
{
    const RefreshTokenRequest body { refreshToken, client.timeZoneName(), ApiClient::platform };
    RefreshTokenResponse answer;
    const LifeGuard::Watch alive = life.watch();
    try
    {
        HttpRequest outgoing = HttpRequest::post(refreshPath, body.toJson());
        const HttpResponse response = co_await client.publicClient().send(std::move(outgoing));
        answer = RefreshTokenResponse::fromJson(response.json());
    }
    catch (const HttpError&)
    {
        co_return std::nullopt;
    }
    catch (const JsonFormatError&)
    {
        co_return std::nullopt;
    }

    // The token record may have changed while the refresh was under way; rewrite the current one.
    if (!alive)
        co_return std::nullopt;
    std::optional<Tokens> current = co_await client.tokens().read();
    if (!alive || !current)
        co_return std::nullopt;
    current->accessToken = answer.accessToken;
    current->accessTokenExpiration = JsonReader::toIsoText(answer.accessTokenExpiration);
    client.tokens().write(*current);
    co_await client.getTokenHeaders();
    co_return answer.accessToken;
}
