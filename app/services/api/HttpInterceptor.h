#pragma once

#include "HttpError.h"

#include <QCoroTask>

#include <optional>

// A hook of an HTTP client. Request hooks run in order before every send; error hooks run in order after
// a failure. An error hook resolves the failed request with an answer, returns none to pass the error on,
// or throws to end the request with another error.
class HttpInterceptor
{
public:
    virtual ~HttpInterceptor() = default;
    virtual QCoro::Task<> onRequest(HttpRequest& request);
    virtual void onResponse(const HttpRequest& request, const HttpResponse& response);
    virtual QCoro::Task<std::optional<HttpResponse>> onError(const HttpError& error);
};
