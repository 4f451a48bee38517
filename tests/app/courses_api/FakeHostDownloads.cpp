/*
 * Answers the application's download calls with real HTTP requests and records what was asked for.
 * The handler installed by the constructor passes a download to the network manager, and the
 * finished handler holds the channel's result until the reply ends, so an event loop has to run
 * before the answer arrives. Two switches change that answer: one sends nothing and makes no
 * request, the other shortens the next body.
 */
#include "FakeHostDownloads.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

#include <utility>

FakeHostDownloads::FakeHostDownloads() : channel(messenger.hostSide(), "com.tambrix")
{
    channel.setMethodCallHandler([this](const tambrix::MethodCall& call, std::shared_ptr<tambrix::MethodChannel::Result> result) {
        if (call.method != "downloadBinaryFileOnPlatform")
        {
            otherCalls.push_back(call.method);
            result->notImplemented();
            return;
        }
        ++downloads;
        lastUrl = QString::fromStdString(call.arguments.find("url")->as<std::string>());
        const auto headers = QJsonDocument::fromJson(QByteArray::fromStdString(call.arguments.find("headers")->as<std::string>())).object();
        lastHeaders.clear();
        QNetworkRequest request { QUrl(lastUrl) };
        for (auto it = headers.begin(); it != headers.end(); ++it)
        {
            lastHeaders[it.key()] = it.value().toString();
            request.setRawHeader(it.key().toUtf8(), it.value().toString().toUtf8());
        }
        if (answerNothing)
        {
            result->success();
            return;
        }
        // Taking and clearing the value in one step ties the cut to this request; a download
        // answered with nothing returns earlier and leaves it waiting.
        const std::optional<qsizetype> cut = std::exchange(cutNextAnswerTo, std::nullopt);
        QNetworkReply* reply = network.get(request);
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this](qint64 received, qint64 total) {
            if (total > 0)
                channel.invokeMethod("fractionCompleted",
                    tambrix::EncodableMap { { "progress", static_cast<double>(received) / static_cast<double>(total) } });
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, result, cut] {
            reply->deleteLater();
            // A status such as 500 counts as an answer and its body is passed on; without a status
            // code no HTTP response came.
            if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            {
                result->success();
                return;
            }
            const QByteArray body = cut ? reply->readAll().left(*cut) : reply->readAll();
            result->success(tambrix::EncodableValue::Bytes(body.begin(), body.end()));
        });
    });
}
