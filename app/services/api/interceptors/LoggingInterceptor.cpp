/*
 * Logs each request's passage without touching it; the build type picks the category's default
 * level.
 */
#include "LoggingInterceptor.h"

#ifdef NDEBUG
// At this threshold the qCDebug lines below are off and their arguments are not even built.
Q_LOGGING_CATEGORY(apiLog, "tambrix.api", QtCriticalMsg)
#else
Q_LOGGING_CATEGORY(apiLog, "tambrix.api", QtDebugMsg)
#endif

namespace {

// "/tracking/days?start=5" gives "/tracking/days"; a path without "?" comes back whole.
QString pathOnly(const HttpRequest& request)
{
    return request.path.section('?', 0, 0);
}

} // namespace

QCoro::Task<> LoggingInterceptor::onRequest(HttpRequest& request)
{
    qCDebug(apiLog).noquote() << "request" << request.method << pathOnly(request);
    co_return;
}

void LoggingInterceptor::onResponse(const HttpRequest& request, const HttpResponse& response)
{
    qCDebug(apiLog).noquote() << "response" << response.status << request.method << pathOnly(request);
}

QCoro::Task<std::optional<HttpResponse>> LoggingInterceptor::onError(const HttpError& error)
{
    qCDebug(apiLog).noquote() << "error" << error.what();
    co_return std::nullopt;
}
