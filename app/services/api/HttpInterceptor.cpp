/*
 * Default hooks that change nothing, so a subclass overrides only what it needs; errors stay
 * unresolved.
 */
#include "HttpInterceptor.h"

QCoro::Task<> HttpInterceptor::onRequest(HttpRequest&)
{
    co_return;
}

void HttpInterceptor::onResponse(const HttpRequest&, const HttpResponse&) {}

QCoro::Task<std::optional<HttpResponse>> HttpInterceptor::onError(const HttpError&)
{
    co_return std::nullopt;
}
