#include "HttpClient.h"
#include "CountedNetworkAccessManager.h"
#include "HttpTraffic.h"

#include <QCoroNetworkReply>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <stdexcept>

namespace {

const QByteArray authenticationHeader = QByteArrayLiteral("Authentication");

// Qt's network-layer and proxy errors (below 200) mean no answer came; the others are answers.
bool noResponseArrived(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && int(error) < 200;
}

std::chrono::milliseconds configuredSilenceLimit()
{
    bool valid = false;
    const int overridden = qEnvironmentVariableIntValue("TAMBRIX_NETWORK_SILENCE_MS", &valid);
    if (valid && overridden > 0)
        return std::chrono::milliseconds(overridden);
    return HttpClient::defaultSilenceLimit;
}

int sendsInFlight = 0;
int openReplies = 0;

// Counts a send from its start to its end, whichever way it ends.
struct InFlight
{
    InFlight() { ++sendsInFlight; }
    ~InFlight() { --sendsInFlight; }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
};

// Counts one reply while it lives below it: gone when the reply finishes or when the reply is destroyed
// unfinished, whichever comes first.
class OpenReply : public QObject
{
public:
    explicit OpenReply(QNetworkReply* reply) : QObject(reply) { ++openReplies; }
    ~OpenReply() override { --openReplies; }
    OpenReply(const OpenReply&) = delete;
    OpenReply& operator=(const OpenReply&) = delete;
};

} // namespace

int HttpTraffic::requestsInFlight()
{
    return sendsInFlight;
}

int HttpTraffic::repliesInFlight()
{
    return openReplies;
}

QNetworkReply* CountedNetworkAccessManager::createRequest(Operation operation, const QNetworkRequest& request, QIODevice* outgoingData)
{
    QNetworkReply* reply = QNetworkAccessManager::createRequest(operation, request, outgoingData);
    // Connected before the caller can connect: the count has dropped when the caller's coroutine resumes.
    const QPointer<OpenReply> open(new OpenReply(reply));
    connect(reply, &QNetworkReply::finished, reply, [open] { delete open.data(); });
    return reply;
}

HttpClient::HttpClient(QUrl baseUrl, std::map<QByteArray, QByteArray> defaultHeaders)
    : base(std::move(baseUrl))
    , headers(std::move(defaultHeaders))
    , network(std::make_unique<CountedNetworkAccessManager>())
    , silence(configuredSilenceLimit())
{
    network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

HttpClient::~HttpClient() = default;

void HttpClient::addInterceptor(std::shared_ptr<HttpInterceptor> interceptor)
{
    interceptors.push_back(std::move(interceptor));
}

QUrl HttpClient::urlFor(const QString& path) const
{
    // A path must stay below the base URL: "//host/…" or "@host/…" would move the request, and the token
    // with it, to another server.
    if (!path.startsWith('/') || path.startsWith(QStringLiteral("//")))
        throw std::invalid_argument("request path is not relative to the server");
    QString root = base.toString(QUrl::FullyEncoded);
    while (root.endsWith('/'))
        root.chop(1);
    const QUrl url = QUrl::fromEncoded((root + path).toUtf8(), QUrl::StrictMode);
    if (url.host() != base.host() || url.port() != base.port() || url.scheme() != base.scheme())
        throw std::invalid_argument("request path is not relative to the server");
    return url;
}

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request)
{
    const InFlight counted;
    // A client that went during a wait has no answer to give: the request ends as one that got none.
    const LifeGuard::Watch alive = life.watch();
    for (const auto& interceptor : interceptors)
    {
        co_await interceptor->onRequest(request);
        if (!alive)
            throw HttpError(request, std::nullopt);
    }

    std::optional<HttpError> failure;
    try
    {
        HttpResponse response = co_await perform(request);
        if (!alive)
            co_return response;
        for (const auto& interceptor : interceptors)
            interceptor->onResponse(request, response);
        co_return response;
    }
    catch (const HttpError& error)
    {
        failure = error;
    }

    for (const auto& interceptor : interceptors)
    {
        if (!alive)
            break;
        std::optional<HttpResponse> resolved = co_await interceptor->onError(*failure);
        if (resolved)
            co_return *resolved;
    }
    throw *failure;
}

QCoro::Task<HttpResponse> HttpClient::perform(const HttpRequest& request)
{
    QNetworkRequest networkRequest(urlFor(request.path));
    std::map<QByteArray, QByteArray> allHeaders = headers;
    for (const auto& [name, value] : request.headers)
        allHeaders[name] = value;
    for (const auto& [name, value] : allHeaders)
        networkRequest.setRawHeader(name, value);
    // Qt's transfer time-out counts from the last byte either way, so a slow but moving upload or download
    // goes on; only silence ends it (the reply is aborted: no answer came).
    networkRequest.setTransferTimeout(int(request.silenceLimit.value_or(silence).count()));
    // The token must never follow a redirect to another host.
    if (allHeaders.count(authenticationHeader) != 0)
        networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    QNetworkReply* rawReply = nullptr;
    if (request.multipartFile)
    {
        // Built anew for every send, so a replay after a token refresh carries the whole form again.
        auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
            QByteArray("form-data; name=\"") + request.multipartFile->fieldName + "\"");
        part.setHeader(QNetworkRequest::ContentTypeHeader, request.multipartFile->contentType);
        part.setBody(request.multipartFile->data);
        form->append(part);
        rawReply = network->sendCustomRequest(networkRequest, request.method, form);
        form->setParent(rawReply);
    }
    else if (request.jsonBody)
    {
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        const std::string text = request.jsonBody->dump();
        rawReply = network->sendCustomRequest(networkRequest, request.method, QByteArray::fromStdString(text));
    }
    else if (request.method == "POST" || request.method == "PUT")
    {
        // An explicit empty body, so the request says "Content-Length: 0" instead of leaving the server
        // waiting for a body.
        rawReply = network->sendCustomRequest(networkRequest, request.method, QByteArray(""));
    }
    else
    {
        rawReply = network->sendCustomRequest(networkRequest, request.method);
    }

    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(rawReply, [](QNetworkReply* r) { r->deleteLater(); });

    // The connection has its own limit (30 s until the request is out), whatever the silence limit.
    // A transport timer of the reply itself, not application timing, so it does not go through Scheduler.
    auto* connectTimer = new QTimer(rawReply);
    connectTimer->setSingleShot(true);
    QObject::connect(connectTimer, &QTimer::timeout, rawReply, [rawReply] { rawReply->abort(); });
    QObject::connect(rawReply, &QNetworkReply::requestSent, connectTimer, &QTimer::stop);
    connectTimer->start(std::chrono::milliseconds(connectTimeout));

    if (request.downloadProgress)
        QObject::connect(rawReply, &QNetworkReply::downloadProgress, rawReply, request.downloadProgress);

    if (!reply->isFinished())
        co_await reply.get();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (noResponseArrived(reply->error()) || !status.isValid())
        throw HttpError(request, std::nullopt);

    HttpResponse response { status.toInt(), reply->readAll() };
    if (response.status < 200 || response.status > 299)
        throw HttpError(request, response);
    co_return response;
}
