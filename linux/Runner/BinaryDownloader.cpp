#include "BinaryDownloader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

#include <cstdio>

namespace {

// A download that receives nothing for three minutes is given up (it completes with nothing). Test runs of
// the whole program shorten it with TAMBRIX_NETWORK_SILENCE_MS, as they do the application's requests.
int transferTimeoutMs()
{
    bool valid = false;
    const int overridden = qEnvironmentVariableIntValue("TAMBRIX_NETWORK_SILENCE_MS", &valid);
    return valid && overridden > 0 ? overridden : 180'000;
}

} // namespace

BinaryDownloader::BinaryDownloader(QObject* parent) : QObject(parent) {}

std::optional<std::map<QString, QString>> BinaryDownloader::headersFromJson(const QString& text)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
    {
        // The text carries the access token: only the parser's description is printed.
        std::printf("download headers: %s\n", qPrintable(error.errorString()));
        return std::nullopt;
    }
    if (!document.isObject())
    {
        std::printf("download headers: not a JSON object\n");
        return std::nullopt;
    }
    std::map<QString, QString> headers;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it)
    {
        if (!it.value().isString())
        {
            std::printf("download headers: a value is not a text\n");
            return std::nullopt;
        }
        headers[it.key()] = it.value().toString();
    }
    return headers;
}

bool BinaryDownloader::isDownloadableUrl(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

void BinaryDownloader::start(const QUrl& url, const std::map<QString, QString>& headers, Progress progress,
                             Completion completion)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeoutMs());
    // The headers carry the access token: never follow a redirect to another origin with them.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name.toUtf8(), value.toUtf8());

    const quint64 download = ++latestDownload;
    QNetworkReply* reply = network.get(request);
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, download, progress](qint64 received, qint64 total) {
                if (download != latestDownload || total <= 0 || !progress)
                    return; // a newer download has taken over the progress reports
                progress(static_cast<double>(received) / static_cast<double>(total));
            });
    connect(reply, &QNetworkReply::finished, this, [reply, completion] {
        reply->deleteLater();
        const QByteArray body = reply->readAll();
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (!completion)
            return;
        // Any answer from the server carries a body, even an error page; a transport failure carries none.
        completion(answered ? std::optional<QByteArray>(body) : std::nullopt);
    });
}
