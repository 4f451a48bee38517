#pragma once

#include "HttpInterceptor.h"
#include "utils/LifeGuard.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QUrl>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

// An HTTP client on one base URL with default headers and a chain of interceptors, over Qt's network
// access manager. Certificate checks stay on; a request that carries the token follows only redirects to
// the same origin. A request fails with HttpError when no response arrives or its status lies outside 2xx.
class HttpClient
{
public:
    static constexpr std::chrono::seconds connectTimeout { 30 };
    // A server that sends nothing for this long is given up, as if no answer came: a page that waits for it
    // (the log-in offers no way out while it runs) is never stuck. TAMBRIX_NETWORK_SILENCE_MS shortens it
    // for test runs of the whole program.
    static constexpr std::chrono::seconds defaultSilenceLimit { 30 };

    HttpClient(QUrl baseUrl, std::map<QByteArray, QByteArray> defaultHeaders);
    ~HttpClient();

    const QUrl& baseUrl() const { return base; }
    void setBaseUrl(QUrl url) { base = std::move(url); }
    const std::map<QByteArray, QByteArray>& defaultHeaders() const { return headers; }
    void setDefaultHeader(const QByteArray& name, const QByteArray& value) { headers[name] = value; }

    void addInterceptor(std::shared_ptr<HttpInterceptor> interceptor);

    std::chrono::milliseconds silenceLimit() const { return silence; }
    void setSilenceLimit(std::chrono::milliseconds limit) { silence = limit; }

    QCoro::Task<HttpResponse> send(HttpRequest request);

    // The full address of a path below the base URL, keeping its percent-encoding; std::invalid_argument
    // for a path that would leave the server (a stored request replayed from a tampered database).
    QUrl urlFor(const QString& path) const;

private:
    QCoro::Task<HttpResponse> perform(const HttpRequest& request);

    QUrl base;
    std::map<QByteArray, QByteArray> headers;
    std::vector<std::shared_ptr<HttpInterceptor>> interceptors;
    std::unique_ptr<QNetworkAccessManager> network;
    std::chrono::milliseconds silence;
    // Last, so it is the first to go: a send resumed while the members are destroyed finds it cleared.
    LifeGuard life;
};
