/*
 * Runs the account server double as a child process, learns its address from what it prints, and
 * steers it over HTTP. The public calls build on control(), which blocks the caller in a local
 * event loop until the answer arrives or time runs out. If no address was read, it stays empty,
 * and isRunning() reports false.
 */
#include "AccountServerProcess.h"

#include "EndsWithParent.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

AccountServerProcess::AccountServerProcess()
{
    process.setProgram(QStringLiteral(ACCOUNT_SERVER_PATH));
    // Port 0 leaves the choice of a free port to the system, so the real one is known only from
    // the printed address.
    process.setArguments({ "--port", "0" });
    process.setProcessChannelMode(QProcess::SeparateChannels);
    tambrix::test::endWithParent(process);
    process.start();
    if (!process.waitForStarted(5000))
        return;
    QByteArray output;
    static const QRegularExpression printed(R"(http://127\.0\.0\.1:\d+)");
    // The five seconds apply to each wait, not to the whole start. A timeout or an exit of the
    // process ends the loop with the address still empty.
    while (process.waitForReadyRead(5000))
    {
        output += process.readAllStandardOutput();
        const auto match = printed.match(QString::fromUtf8(output));
        if (match.hasMatch())
        {
            address = QUrl(match.captured(0));
            break;
        }
    }
}

AccountServerProcess::~AccountServerProcess()
{
    process.terminate();
    // The process gets three seconds to end by itself before it is killed; the second wait
    // collects it after the kill.
    if (!process.waitForFinished(3000))
    {
        process.kill();
        process.waitForFinished(3000);
    }
}

QByteArray AccountServerProcess::control(const QByteArray& method, const QString& path, const QByteArray& body)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(address.toString() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Bounds the wait at five seconds. The HTTP status is not examined, so after a timeout or an
    // error the caller gets whatever body has arrived, possibly none.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    return answer;
}

AccountServerProcess::Json AccountServerProcess::journal()
{
    const QByteArray body = control("GET", "/_double/journal");
    auto parsed = Json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    // Parsing runs without exceptions, and an unreadable answer counts as an empty journal.
    return parsed.is_discarded() ? Json::array() : parsed;
}

std::vector<AccountServerProcess::Json> AccountServerProcess::requestsTo(const std::string& method, const std::string& path)
{
    std::vector<Json> matching;
    for (const Json& entry : journal())
    {
        const std::string target = entry["target"];
        // "/a?b=1" is compared as "/a"; without a question mark, find() returns npos and substr()
        // keeps the whole target.
        if (entry["method"] == method && target.substr(0, target.find('?')) == path)
            matching.push_back(entry);
    }
    return matching;
}

void AccountServerProcess::clearJournal()
{
    control("DELETE", "/_double/journal");
}

void AccountServerProcess::armFault(const Json& fault)
{
    control("POST", "/_double/faults", QByteArray::fromStdString(fault.dump()));
}

void AccountServerProcess::clearFaults()
{
    control("DELETE", "/_double/faults");
}

int AccountServerProcess::hungRequests()
{
    const QByteArray body = control("GET", "/_double/hung");
    const Json answer = Json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    // -1 stands for no usable answer, which keeps it apart from 0, a confirmed absence of held
    // requests.
    return answer.is_object() ? answer.value("waiting", -1) : -1;
}

AccountServerProcess::Json AccountServerProcess::lastCode()
{
    const QByteArray body = control("GET", "/_double/last-code");
    return Json::parse(body.constBegin(), body.constEnd(), nullptr, false);
}

void AccountServerProcess::expireAccessTokens()
{
    control("POST", "/_double/expire-access-tokens");
}

void AccountServerProcess::advanceClock(int seconds)
{
    control("POST", QStringLiteral("/_double/advance/%1").arg(seconds));
}

void AccountServerProcess::setFirmwareAnswer(const Json& answer)
{
    control("PUT", QStringLiteral("/_double/firmware-updates"), QByteArray::fromStdString(answer.dump()));
}

void AccountServerProcess::expireRefreshTokens()
{
    control("POST", "/_double/expire-refresh-tokens");
}
