#pragma once

#include "services/api/HttpInterceptor.h"

#include <functional>

// Tells whether the server could be reached, after every request: an answer in 2xx says it can; no answer, or
// a fault of the server's own (5xx), says it cannot. Refusals (4xx) say neither. Both calls come while the
// request is still being handled: a listener defers its work.
class ServerReachInterceptor : public HttpInterceptor
{
public:
    ServerReachInterceptor(std::function<void()> reached, std::function<void()> missed)
        : reached(std::move(reached)), missed(std::move(missed))
    {
    }

    void onResponse(const HttpRequest& request, const HttpResponse& response) override;
    QCoro::Task<std::optional<HttpResponse>> onError(const HttpError& error) override;

private:
    std::function<void()> reached;
    std::function<void()> missed;
};
