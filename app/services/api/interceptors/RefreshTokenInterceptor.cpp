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
        co_await endSession();
        co_return std::nullopt;
    }
    else
    {
        const Renewal renewal = co_await refresh(stored->refreshToken);
        if (gone())
            co_return std::nullopt;
        if (renewal.refused)
        {
            // The server no longer takes the session: every later request would only ask again.
            co_await endSession();
            co_return std::nullopt;
        }
        if (!renewal.accessToken)
            co_return std::nullopt;
        accessToken = *renewal.accessToken;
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

QCoro::Task<> RefreshTokenInterceptor::endSession()
{
    const LifeGuard::Watch alive = life.watch();
    if (UserSession* session = client.userSession())
        co_await session->endRefusedSession();
    if (alive)
        emit client.sessionExpired();
}

bool RefreshTokenInterceptor::isRefusal(const HttpError& error)
{
    // A server fault (5xx) or no answer at all says nothing about the session: it is asked again later.
    return error.hasResponse() && error.status() >= 400 && error.status() < 500;
}

QCoro::Task<RefreshTokenInterceptor::Renewal> RefreshTokenInterceptor::refresh(const QString& refreshToken)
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
    catch (const HttpError& error)
    {
        co_return Renewal { std::nullopt, isRefusal(error) };
    }
    catch (const JsonFormatError&)
    {
        co_return Renewal {};
    }

    // The token record may have changed while the refresh was under way; rewrite the current one.
    if (!alive)
        co_return Renewal {};
    std::optional<Tokens> current = co_await client.tokens().read();
    if (!alive || !current)
        co_return Renewal {};
    current->accessToken = answer.accessToken;
    current->accessTokenExpiration = JsonReader::toIsoText(answer.accessTokenExpiration);
    client.tokens().write(*current);
    co_await client.getTokenHeaders();
    co_return Renewal { answer.accessToken, false };
}
