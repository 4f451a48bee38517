#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <optional>

// One file field of a multipart form body. The bytes are kept, not a stream, so the form can be encoded
// afresh when the request is sent again after a token refresh.
struct MultipartFile
{
    QByteArray fieldName;
    QByteArray contentType;
    QByteArray data;
};

// One request as the HTTP client and its interceptors see it. The path is relative to the client's base
// URL, already percent-encoded, and carries any query text.
struct HttpRequest
{
    QByteArray method;
    QString path;
    std::map<QByteArray, QByteArray> headers;
    std::optional<nlohmann::ordered_json> jsonBody;
    std::optional<MultipartFile> multipartFile;
    // Set on the second send after a token refresh: it never waits on the refresh queue again.
    bool isReplay = false;
    // Called while the answer arrives with the bytes received and the total (-1 while unknown).
    std::function<void(qint64 received, qint64 total)> downloadProgress;
    // How long the server may stay silent before the request counts as unanswered; none: the client's limit.
    std::optional<std::chrono::milliseconds> silenceLimit;

    static HttpRequest get(QString path) { return { "GET", std::move(path), {}, std::nullopt, std::nullopt, false, {}, std::nullopt }; }
    static HttpRequest del(QString path) { return { "DELETE", std::move(path), {}, std::nullopt, std::nullopt, false, {}, std::nullopt }; }
    static HttpRequest post(QString path, std::optional<nlohmann::ordered_json> body = std::nullopt)
    {
        return { "POST", std::move(path), {}, std::move(body), std::nullopt, false, {}, std::nullopt };
    }
    static HttpRequest put(QString path, std::optional<nlohmann::ordered_json> body = std::nullopt)
    {
        return { "PUT", std::move(path), {}, std::move(body), std::nullopt, false, {}, std::nullopt };
    }
};
