/*
 * Starts an X server, the account double and the program as child processes, in that order because
 * the program's environment carries the display and address the first two report. Questions about
 * the window go through `ask`, which writes one line to the probe's local socket and reads the
 * answer; `find`, `textOf`, `count` and `property` parse that text. Input takes another road:
 * `sendInput` runs a separate tool against the same display. Most waiting ends in `waitUntil`,
 * which polls a condition and stretches the limit itself. Recordings are followed from outside,
 * through the newest WAV file in the temporary home.
 */
#include "E2eSession.h"
#include "RecordedSound.h"

#include "EndsWithParent.h"
#include "TestOutputFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocalSocket>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>
#include <QTimer>

namespace {

// Kept unstretched: `connectProbe` hands it to `waitUntil`, which applies the factor, while the
// other users wrap it in `limitMs` themselves.
constexpr int startWaitMs = 90'000;

// Every real-time limit, stretched in a slower build (the sanitizer tree runs the program 2-3 times slower).
#ifndef TAMBRIX_E2E_TIME_FACTOR
#define TAMBRIX_E2E_TIME_FACTOR 1
#endif
// Apply it once per limit. With a factor of 3, 20'000 becomes 60'000; a value already stretched
// and then given to `waitUntil` or `sendInput` would become 180'000.
int limitMs(int ms) { return ms * TAMBRIX_E2E_TIME_FACTOR; }

// Asks politely first, so the process can write its files and leave, and kills it only after 5
// seconds. One that is not running returns at once, so this may be called after a start that
// failed halfway.
void stopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000))
    {
        process.kill();
        process.waitForFinished(5000);
    }
}

// The number of bytes of the WAV file's data chunk as its header states it (the writer fills it in when it
// closes the file), or -1.
qint64 statedDataBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = file.read(4096);
    const qsizetype data = header.indexOf("data");
    // The four letters of the chunk's name and the four bytes of its size must both lie within
    // what was read.
    if (data < 0 || data + 8 > header.size())
        return -1;
    // Unsigned bytes, so that a value above 127 is not widened to a negative number.
    const auto* bytes = reinterpret_cast<const uchar*>(header.constData() + data + 4);
    // The size is little-endian, and each byte is widened before its shift so the top one cannot
    // overflow an int. Bytes 10 B1 02 00 (hex) give 16 + 45312 + 131072 = 176400.
    return qint64(bytes[0]) | qint64(bytes[1]) << 8 | qint64(bytes[2]) << 16 | qint64(bytes[3]) << 24;
}

} // namespace

E2eSession::E2eSession(Options options)
{
    // The chain stops at the first step that fails, and later steps are not tried. `failure` stays
    // empty only when every step succeeded, which is what `startError` reports.
    if (!home.isValid())
        failure = "no temporary home folder";
    else if (!startDisplay())
        failure = "Xvfb did not start: " + QString::fromUtf8(xvfb.readAllStandardError());
    else if (!startDouble())
        failure = "the account server double did not start";
    else if (!startProgram(options))
        failure = "the program did not show its window:\n" + programLog();
}

E2eSession::~E2eSession()
{
    // The reverse of the start order: the program quits while its server and display are still
    // there, so its shutdown does not run into a lost X connection.
    probe.reset();
    stopProcess(program);
    stopProcess(accountDouble);
    stopProcess(xvfb);
}

bool E2eSession::startDisplay()
{
    // Xvfb picks a free display itself and names it on the given descriptor: parallel tests never collide.
    tambrix::test::endWithParent(xvfb);
    xvfb.start("Xvfb", { "-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp" });
    if (!xvfb.waitForStarted(10'000))
        return false;
    QDeadlineTimer deadline(limitMs(startWaitMs));
    QByteArray out;
    // Output may arrive in pieces, so the loop reads until the newline that ends the number. It
    // also ends when Xvfb exits, rather than sitting out the whole limit.
    while (!deadline.hasExpired() && !out.contains('\n') && xvfb.state() == QProcess::Running)
    {
        xvfb.waitForReadyRead(200);
        out += xvfb.readAllStandardOutput();
    }
    const QString number = QString::fromLatin1(out).trimmed();
    if (number.isEmpty())
        return false;
    // Output of "99" and a newline becomes ":99", the form DISPLAY takes.
    display = ":" + number;
    return true;
}

bool E2eSession::startDouble()
{
    // Both streams are read as one, so the address is found whichever one it is printed on.
    accountDouble.setProcessChannelMode(QProcess::MergedChannels);
    tambrix::test::endWithParent(accountDouble);
    // Port 0 leaves the choice of a free port to the system, so the real address has to be read
    // from the output below.
    accountDouble.start(TAMBRIX_E2E_DOUBLE, { "--port", "0" });
    QDeadlineTimer deadline(limitMs(startWaitMs));
    QByteArray out;
    static const QRegularExpression address("http://127\\.0\\.0\\.1:[0-9]+");
    while (!deadline.hasExpired() && accountDouble.state() != QProcess::NotRunning)
    {
        accountDouble.waitForReadyRead(200);
        out += accountDouble.readAll();
        if (const QRegularExpressionMatch match = address.match(QString::fromUtf8(out)); match.hasMatch())
        {
            doubleAddress = match.captured();
            return true;
        }
    }
    return false;
}

// Reads `display`, `doubleAddress` and `probePath`, so all three must be set before this is
// called.
QProcessEnvironment E2eSession::programEnvironment(const Options& options) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
    environment.insert("XDG_DATA_HOME", home.path() + "/data");
    environment.insert("XDG_CACHE_HOME", home.path() + "/cache");
    environment.insert("XDG_RUNTIME_DIR", home.path() + "/runtime");
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("TAMBRIX_AUDIO", "silent");
    environment.insert("TAMBRIX_API_URL", doubleAddress);
    environment.insert("TAMBRIX_TEST_PROBE", probePath);
    // The environment starts as a copy of the test runner's own, so a value set there would
    // otherwise reach the program.
    environment.remove("TAMBRIX_TEST_RECORDING_SECONDS");
    if (options.networkSilenceMs > 0)
        environment.insert("TAMBRIX_NETWORK_SILENCE_MS", QString::number(options.networkSilenceMs));
    else
        environment.remove("TAMBRIX_NETWORK_SILENCE_MS");
    return environment;
}

bool E2eSession::startProgram(const Options& options)
{
    QDir(home.path()).mkpath("runtime");
    // The XDG rules want the runtime folder open to its owner alone.
    QFile::setPermissions(home.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir(home.path()).mkpath("Documents");
    {
        // The inner scope matters: QSettings writes its file at the latest when it is destroyed,
        // so the values are on disk before the program starts and reads them.
        QSettings settings(home.path() + "/config/Tambrix/Tambrix/settings.ini", QSettings::IniFormat);
        // Options only add values. One that is false removes nothing, so on a restart the settings
        // stored by the earlier run stay in force.
        if (options.onboardingDone)
            settings.setValue("tried_onboarding", "b:true");
        if (options.drumPads)
            settings.setValue("drumPadsEnabled", "b:true");
    }
    // A default QSize is -1 by -1 and therefore not valid, which leaves the host file untouched.
    if (options.windowSize.isValid())
    {
        QSettings host(home.path() + "/config/Tambrix/host.ini", QSettings::IniFormat);
        host.setValue("previousWidth", options.windowSize.width());
        host.setValue("previousHeight", options.windowSize.height());
    }
    // Set before `programEnvironment` is called below, which passes it on to the program.
    probePath = home.path() + "/probe.socket";
    program.setProcessEnvironment(programEnvironment(options));
    program.setProcessChannelMode(QProcess::MergedChannels);
    // Output goes to a file instead of a pipe, so `programLog` can read it at any time, even while
    // the program runs. Opening it truncates an earlier log.
    program.setStandardOutputFile(home.path() + "/program.log");
    startedAt = std::chrono::steady_clock::now();
    tambrix::test::endWithParent(program);
    program.start(TAMBRIX_E2E_PROGRAM, {});
    // The probe listens once the window is shown.
    return program.waitForStarted(limitMs(startWaitMs)) && connectProbe();
}

bool E2eSession::restartProgram()
{
    // The old socket belongs to the run that is ending; `connectProbe` makes a new one.
    probe.reset();
    stopProcess(program);
    // QFile::rename does not overwrite, so the log of an earlier restart has to go first. Only the
    // run just before the latest restart keeps its log.
    QFile::remove(home.path() + "/program-before-restart.log");
    QFile::rename(home.path() + "/program.log", home.path() + "/program-before-restart.log");
    // Default options: the onboarding and window values come from what is already on disk, and the
    // network limits are the program's own.
    return startProgram({});
}

int E2eSession::startSecondProgram(const QStringList& arguments, QString* secondLog, int timeoutMs)
{
    QProcess second;
    QProcessEnvironment environment = programEnvironment({});
    // A socket path of its own, so the second program cannot take over the one the first is
    // answering on.
    environment.insert("TAMBRIX_TEST_PROBE", home.path() + "/second-probe.socket");
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::MergedChannels);
    tambrix::test::endWithParent(second);
    second.start(TAMBRIX_E2E_PROGRAM, arguments);
    const bool ended = second.waitForStarted(limitMs(startWaitMs)) && second.waitForFinished(limitMs(timeoutMs));
    // Read before the time-out is handled, so the caller gets the output of a program that hung as
    // well.
    if (secondLog != nullptr)
        *secondLog = QString::fromUtf8(second.readAll());
    if (!ended)
    {
        second.kill();
        second.waitForFinished(5000);
        return -1;
    }
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
}

bool E2eSession::connectProbe()
{
    return waitUntil(
        [this] {
            if (!programRunning())
                return false;
            // Each try uses a new socket, and it becomes `probe` only once connected. Early tries
            // fail as a matter of course, since nothing listens until the window is up.
            auto socket = std::make_unique<QLocalSocket>();
            socket->connectToServer(probePath);
            if (!socket->waitForConnected(1000))
                return false;
            probe = std::move(socket);
            return true;
        },
        startWaitMs);
}

QString E2eSession::programLog() const
{
    QFile log(home.path() + "/program.log");
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString("(no log)");
}

int E2eSession::programExitCode() const
{
    if (program.state() != QProcess::NotRunning || program.exitStatus() != QProcess::NormalExit)
        return -1;
    return program.exitCode();
}

bool E2eSession::programRunning() const
{
    return program.state() == QProcess::Running;
}

QStringList E2eSession::ask(const QString& request)
{
    if (probe == nullptr || probe->state() != QLocalSocket::ConnectedState)
        return { "error no probe" };
    probe->write(request.toUtf8() + '\n');
    probe->flush();
    // These requests are answered with any number of lines closed by a line holding a single dot;
    // the others get exactly one line.
    const bool several = request == "texts" || request == "tree" || request == "traced" || request == "menus";
    QStringList lines;
    QDeadlineTimer deadline(limitMs(requestWaitMs));
    while (!deadline.hasExpired())
    {
        while (probe->canReadLine())
        {
            const QString line = QString::fromUtf8(probe->readLine()).chopped(1);
            if (!several)
                return { line };
            if (line == ".")
                return lines;
            lines.append(line);
        }
        // A quiet 200 ms is no failure, as the program may be busy. Only a lost connection ends
        // the wait early.
        if (!probe->waitForReadyRead(200) && probe->state() != QLocalSocket::ConnectedState)
            break;
    }
    // Lines of an unfinished list are dropped. The callers check for their expected first word, so
    // an error text turns into an empty rect or an empty string.
    return { "error no answer" };
}

QRect E2eSession::find(const QString& selector)
{
    const QString line = ask("find " + selector).value(0);
    if (!line.startsWith("found "))
        return {};
    const QStringList parts = line.split(' ');
    if (parts.size() < 5)
        return {};
    // "found 10 20 300 40 Continue" gives x 10, y 20, width 300 and height 40.
    return { parts[1].toInt(), parts[2].toInt(), parts[3].toInt(), parts[4].toInt() };
}

QString E2eSession::textOf(const QString& selector)
{
    const QString line = ask("find " + selector).value(0);
    // Everything from the sixth word on, so a text with spaces stays whole: "found 10 20 300 40
    // Standard Kit" gives "Standard Kit".
    return line.startsWith("found ") ? line.section(' ', 5) : QString();
}

int E2eSession::count(const QString& selector)
{
    // The number is the second word. An error answer has no number there and counts as 0.
    return ask("count " + selector).value(0).section(' ', 1).toInt();
}

QStringList E2eSession::visibleTexts()
{
    return ask("texts");
}

QString E2eSession::property(const QString& name, const QString& selector)
{
    const QString line = ask("property " + name + " " + selector).value(0);
    return line.startsWith("value ") ? line.mid(6) : QString();
}

QRect E2eSession::waitFor(const QString& selector, int timeoutMs)
{
    QRect found;
    // A rect is valid only with a width and height above zero, so a widget not yet laid out keeps
    // the wait going.
    waitUntil([&] { return (found = find(selector)).isValid(); }, timeoutMs);
    return found;
}

bool E2eSession::waitUntilGone(const QString& selector, int timeoutMs)
{
    return waitUntil([&] { return !find(selector).isValid(); }, timeoutMs);
}

QString E2eSession::screenshot(const QString& name)
{
    // Pages slide and fade in: the picture is kept once two pictures in a row are the same.
    const QString path = tambrix::test::testOutputPath(name + ".png");
    QImage previous;
    // The first round has nothing to compare with, so at least two pictures are taken.
    const bool settled = waitUntil(
        [&] {
            if (ask("shot " + path).value(0) != "ok")
                return false;
            QImage current(path);
            const bool same = !current.isNull() && current == previous;
            previous = std::move(current);
            return same;
        },
        10'000);
    // A window that never came to rest still yields its last picture; the path is empty only when
    // none could be read.
    return settled || !previous.isNull() ? path : QString();
}

QString E2eSession::snapshot(const QString& name)
{
    const QString path = tambrix::test::testOutputPath(name + ".png");
    return ask("shot " + path).value(0) == "ok" ? path : QString();
}

bool E2eSession::sendInput(const QStringList& arguments, int timeoutMs)
{
    QProcess input;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    input.setProcessEnvironment(environment);
    tambrix::test::endWithParent(input);
    input.start(TAMBRIX_E2E_INPUT, arguments);
    // True only if the tool ended in time, by itself and with code 0.
    return input.waitForFinished(limitMs(timeoutMs)) && input.exitStatus() == QProcess::NormalExit
        && input.exitCode() == 0;
}

bool E2eSession::clickAt(QPoint point)
{
    return sendInput({ "click", QString::number(point.x()), QString::number(point.y()) });
}

bool E2eSession::click(const QString& selector, int timeoutMs)
{
    // A widget that slides in is clicked where it comes to rest, one below the fold once scrolled to. Two
    // equal places say it rests only if the program's event loop turned well after the first (a slide moves
    // on its turns): on a loaded machine the loop can stand still for the whole pause, and it may turn late.
    constexpr int pauseMs = 150;
    QRect place;
    // Both places and the loop's turn are taken afresh each round. With a pause of 150 the turn
    // must come at least 75 ms after the reset: 40 ms means another round even if the places
    // match, 120 ms is accepted.
    const bool resting = waitUntil(
        [&] {
            ask("reveal " + selector);
            ask("gap reset");
            const QRect before = find(selector);
            QThread::msleep(pauseMs);
            // Asked before the second place, so that a step due in that turn has been taken when it is read.
            const double turnedMs = ask("turned").value(0).section(' ', 1, 1).toDouble();
            place = find(selector);
            return place.isValid() && place == before && turnedMs >= pauseMs / 2;
        },
        timeoutMs);
    return resting && clickAt(place.center());
}

bool E2eSession::pressKey(const QString& keysym)
{
    return sendInput({ "key", keysym });
}

bool E2eSession::typeText(const QString& text)
{
    return sendInput({ "type", text });
}

bool E2eSession::pressKeysAt(const std::vector<TimedKey>& script)
{
    // The tool sleeps on the same monotonic clock as std::chrono::steady_clock.
    QStringList arguments { "keys-at" };
    // Starting from now keeps the wait from turning negative when the script is empty or its
    // moments have passed.
    auto last = std::chrono::steady_clock::now();
    for (const TimedKey& key : script)
    {
        // Absolute moments, not pauses between keys: the time the tool takes to start does not
        // shift them.
        const auto ms = std::chrono::duration<double, std::milli>(key.at.time_since_epoch()).count();
        arguments << key.keysym << QString::number(ms, 'f', 3);
        last = std::max(last, key.at);
    }
    const auto scriptMs = std::chrono::duration_cast<std::chrono::milliseconds>(last - std::chrono::steady_clock::now());
    // The limit covers the script itself plus the usual allowance. A last key 8 seconds ahead
    // gives about 28'000 ms before stretching.
    return sendInput(arguments, int(scriptMs.count()) + requestWaitMs);
}

void E2eSession::startRecording()
{
    ask("record start");
}

QString E2eSession::newestRecording() const
{
    // Sorted by modification time, newest first, so the recording in progress comes before
    // finished ones.
    const QFileInfoList files =
        QDir(home.path() + "/Documents").entryInfoList({ "Recording*.wav" }, QDir::Files, QDir::Time);
    return files.isEmpty() ? QString() : files.first().absoluteFilePath();
}

bool E2eSession::waitForMoreRecordedSound(double seconds)
{
    // 88200 bytes for a second of sound, so waiting for 2 seconds means 176400 more bytes.
    constexpr double bytesPerSecond = 44100.0 * 2;
    qint64 from = -1;
    return waitUntil([&] {
        const QString path = newestRecording();
        if (path.isEmpty())
            return false;
        const qint64 size = QFileInfo(path).size();
        // The starting size is taken at the first poll that finds a file, so what it already held
        // does not count.
        if (from < 0)
            from = size;
        return double(size - from) >= seconds * bytesPerSecond;
    });
}

bool E2eSession::waitForRecordedHits(std::size_t count)
{
    return waitUntil([&] {
        const QString path = newestRecording();
        // The file is read again at each poll while the recorder is still writing to it, hence
        // `Growing`.
        return !path.isEmpty() && RecordedSound::read(path, RecordedSound::Growing).onsets().size() >= count;
    });
}

QString E2eSession::stopRecording()
{
    ask("record stop");
    QString path;
    const bool complete = waitUntil([&] {
        path = newestRecording();
        if (path.isEmpty())
            return false;
        const qint64 stated = statedDataBytes(path);
        // The size in the header is filled in only at closing, so zero means the recorder is not
        // done. The file must also hold that many bytes after its 44-byte header: 176400 stated
        // needs 176444.
        return stated > 0 && QFileInfo(path).size() >= stated + 44;
    });
    return complete ? path : QString();
}

QJsonDocument E2eSession::doubleRequest(const QByteArray& method, const QString& path, const QByteArray& body)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(doubleAddress + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = manager.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Ends the loop if the double never answers. The body is then empty or incomplete and the
    // result is a null document.
    QTimer::singleShot(limitMs(requestWaitMs), &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonDocument answer = QJsonDocument::fromJson(reply->readAll());
    reply->deleteLater();
    return answer;
}

QString E2eSession::databasePath() const
{
    return home.path() + "/data/Tambrix/Tambrix/korvanta_database.db";
}

bool E2eSession::waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    // The deadline is looked at only between tries, so a condition that blocks can run past it.
    // The condition comes first, so even a limit of 0 checks it once.
    QDeadlineTimer deadline(limitMs(timeoutMs));
    while (true)
    {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        // Lets Qt deliver the test process's own pending events between tries, which a plain sleep
        // would hold up.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(100);
    }
}
