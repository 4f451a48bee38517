/*
 * Reads the token store anew before each request, so a token renewed meanwhile replaces any older
 * header value.
 */
#include "HeaderInterceptor.h"

#include "services/api/ApiClient.h"
#include "services/api/TokenStore.h"

QCoro::Task<> HeaderInterceptor::onRequest(HttpRequest& request)
{
    if (const std::optional<Tokens> stored = co_await tokens.read())
        request.headers[ApiClient::tokenHeader] = stored->accessToken.toUtf8();
}
