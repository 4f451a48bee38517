#pragma once

#include "services/api/HttpInterceptor.h"

class TokenStore;

// Puts the stored access token, bare, into "Authentication" of every request of the authenticated client.
// Without readable stored tokens the request goes out without it.
class HeaderInterceptor : public HttpInterceptor
{
public:
    explicit HeaderInterceptor(TokenStore& tokens) : tokens(tokens) {}
    QCoro::Task<> onRequest(HttpRequest& request) override;

private:
    TokenStore& tokens;
};
