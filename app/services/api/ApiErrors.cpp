#include "ApiErrors.h"

#include "UserSession.h"

ErrorResponse ApiErrors::toErrorResponse(const HttpError& error)
{
    if (!error.hasResponse())
        return ErrorResponse::networkIssue();
    return ErrorResponse::fromJson(error.response()->json());
}

void ApiErrors::handleError(const HttpError& error)
{
    throw toErrorResponse(error);
}

void ApiErrors::handleError(const HttpError& error, FailedRequestType type, UserSession* session)
{
    // A server fault (5xx) is as passing as a missing network: dropped, the change would leave the program
    // and the server disagreeing for good. A refusal (4xx) would only be refused again.
    const bool passing = !error.hasResponse() || error.status() >= 500;
    if (passing && session != nullptr)
        session->queueFailedRequest(error.request(), type);
    throw toErrorResponse(error);
}

QCoro::Task<HttpResponse> ApiErrors::send(HttpClient& client, HttpRequest request)
{
    co_return co_await send(client, std::move(request), std::nullopt, nullptr);
}

QCoro::Task<HttpResponse> ApiErrors::send(HttpClient& client, HttpRequest request, FailedRequestType type, UserSession* session)
{
    co_return co_await send(client, std::move(request), std::optional<FailedRequestType>(type), session);
}

QCoro::Task<HttpResponse> ApiErrors::send(
    HttpClient& client, HttpRequest request, std::optional<FailedRequestType> type, UserSession* session)
{
    std::optional<HttpError> failure;
    try
    {
        const QString path = request.path;
        const QByteArray method = request.method;
        HttpResponse response = co_await client.send(std::move(request));
        // The value just sent is newer than any queued for the same address.
        if (type && session != nullptr)
            session->dropQueuedRequests(path, QString::fromLatin1(method));
        co_return response;
    }
    catch (const HttpError& error)
    {
        failure = error;
    }
    if (type)
        handleError(*failure, *type, session);
    handleError(*failure);
}

QCoro::Task<HttpResponse> ApiErrors::sendOrSignOut(HttpClient& client, HttpRequest request, UserSession& session)
{
    std::optional<HttpError> failure;
    try
    {
        co_return co_await client.send(std::move(request));
    }
    catch (const HttpError& error)
    {
        failure = error;
    }
    co_await session.clearHeldUserState();
    handleError(*failure);
}
