#pragma once

#include "services/api/HttpInterceptor.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(apiLog)

// Writes each request, answer and error as method, path and status to the debug log: never headers, query
// texts or bodies, which carry tokens and passwords. Silent in release builds.
class LoggingInterceptor : public HttpInterceptor
{
public:
    QCoro::Task<> onRequest(HttpRequest& request) override;
    void onResponse(const HttpRequest& request, const HttpResponse& response) override;
    QCoro::Task<std::optional<HttpResponse>> onError(const HttpError& error) override;
};
