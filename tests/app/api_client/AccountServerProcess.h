#pragma once

#include <QProcess>
#include <QUrl>
#include <nlohmann/json.hpp>

// The account server's double as a child process on a free port of 127.0.0.1, with its control routes.
class AccountServerProcess
{
public:
    using Json = nlohmann::ordered_json;

    AccountServerProcess();
    ~AccountServerProcess();

    const QUrl& url() const { return address; }
    bool isRunning() const { return !address.isEmpty(); }
    qint64 processId() const { return process.processId(); }

    // Every request the double received, in order.
    Json journal();
    // The journal's entries whose path (without query) is the given one.
    std::vector<Json> requestsTo(const std::string& method, const std::string& path);
    void clearJournal();
    void armFault(const Json& fault);
    void clearFaults();
    // How many requests a hang fault holds at this moment.
    int hungRequests();
    // The last code the double sent by e-mail: {"vid", "code", "purpose", "email"}.
    Json lastCode();
    void expireAccessTokens();
    void expireRefreshTokens();
    // The firmware check answers this body verbatim from now on.
    void setFirmwareAnswer(const Json& answer);
    // Moves the double's clock on (codes expire by it).
    void advanceClock(int seconds);

private:
    QByteArray control(const QByteArray& method, const QString& path, const QByteArray& body = {});

    QProcess process;
    QUrl address;
};
