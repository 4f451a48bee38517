#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <functional>
#include <map>
#include <optional>

// Downloads a song file for the application. Only the latest download reports its progress; every download
// completes with the body it received (whatever the HTTP status), or with nothing when no body arrived.
class BinaryDownloader : public QObject
{
    Q_OBJECT

public:
    using Progress = std::function<void(double fraction)>;
    using Completion = std::function<void(std::optional<QByteArray> body)>;

    explicit BinaryDownloader(QObject* parent = nullptr);

    // Header text: a JSON object whose values are texts. Nothing (and no request) for anything else.
    static std::optional<std::map<QString, QString>> headersFromJson(const QString& text);
    // Only http and https addresses are fetched.
    static bool isDownloadableUrl(const QUrl& url);

    void start(const QUrl& url, const std::map<QString, QString>& headers, Progress progress,
               Completion completion);

private:
    QNetworkAccessManager network;
    quint64 latestDownload = 0;
};
