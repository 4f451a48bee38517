#pragma once

#include "HttpClient.h"
#include "HttpError.h"
#include "models/enums/FailedRequestType.h"
#include "models/responses/ErrorResponse.h"

#include <optional>

class UserSession;

// The error convention of every API service: the HTTP client's own error becomes an ErrorResponse
// ("network-issue" when no response arrived, else the error body read strictly, whose format error reaches
// the caller instead); every other error passes unchanged.
class ApiErrors
{
public:
    [[noreturn]] static void handleError(const HttpError& error);
    // For the requests that may wait for the network: without a response, or with a server fault (5xx), the
    // request is first handed to the offline queue.
    [[noreturn]] static void handleError(const HttpError& error, FailedRequestType type, UserSession* session);
    static ErrorResponse toErrorResponse(const HttpError& error);

    // Sends the request inside the guard: an HTTP error leaves as the mapped ErrorResponse.
    // Callers build the request into a named local and move it in: g++ 12 may destroy a temporary that is
    // passed by value to a coroutine inside a co_await expression twice.
    static QCoro::Task<HttpResponse> send(HttpClient& client, HttpRequest request);
    static QCoro::Task<HttpResponse> send(HttpClient& client, HttpRequest request, FailedRequestType type, UserSession* session);
    // For the sign-in: an HTTP error first clears the user state (when one is held), then leaves mapped.
    static QCoro::Task<HttpResponse> sendOrSignOut(HttpClient& client, HttpRequest request, UserSession& session);

private:
    static QCoro::Task<HttpResponse> send(
        HttpClient& client, HttpRequest request, std::optional<FailedRequestType> type, UserSession* session);
};
