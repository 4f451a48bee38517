/*
 * Sorts outcomes into two callbacks and leaves errors unanswered: 503 calls missed, 404 calls
 * neither.
 */
#include "ServerReachInterceptor.h"

void ServerReachInterceptor::onResponse(const HttpRequest&, const HttpResponse&)
{
    reached();
}

QCoro::Task<std::optional<HttpResponse>> ServerReachInterceptor::onError(const HttpError& error)
{
    if (!error.hasResponse() || error.status() >= 500)
        missed();
    co_return std::nullopt;
}
