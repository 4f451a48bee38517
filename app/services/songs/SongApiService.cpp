/*
 * Gets the media bytes of a chapter or tooltip, from the disk cache or through the host. The
 * public getters each add a fixed suffix, file name, reuse rule and kind, and hand over to fetch.
 * That tries the cached copy, otherwise calls downloadBinaryFile, checks the bytes, writes them on
 * a worker and returns them. Nothing is remembered between calls but the files themselves, whose
 * modification time serves as their age.
 */
#include "SongApiService.h"

#include "SongDownloadError.h"
#include "SongFileCheck.h"
#include "services/TambrixInteropSender.h"
#include "services/api/ApiClient.h"
#include "utils/WorkerPool.h"

#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "utils/PrivateFiles.h"
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>
#include <nlohmann/json.hpp>

namespace {

constexpr qint64 microsecondsPerDay = 86'400'000'000LL;
constexpr qint64 reuseDays = 14;

bool isWhole(const QByteArray& bytes, bool midi)
{
    return midi ? SongFileCheck::isCompleteMidiFile(bytes) : SongFileCheck::isCompleteMp3File(bytes);
}

} // namespace

QString SongApiService::cacheRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString SongApiService::levelName(ChapterLevel level)
{
    switch (level)
    {
    case ChapterLevel::basic: return QStringLiteral("basic");
    case ChapterLevel::moderate: return QStringLiteral("moderate");
    case ChapterLevel::challenging: break;
    }
    return QStringLiteral("challenging");
}

// The division drops the part day: an age of 14 days 23 hours gives 14 and is still fresh, one of
// exactly 15 days gives 15 and is not. A future time gives a negative age, which passes too.
bool SongApiService::isFresh(const QDateTime& lastModified, const QDateTime& now)
{
    const qint64 ageMicroseconds = lastModified.msecsTo(now) * 1000;
    return ageMicroseconds / microsecondsPerDay <= reuseDays;
}

QString SongApiService::getOrCreateDirectory(const QString& path)
{
    // The path is appended as it is, so it has to begin with "/", or the folder name would run
    // into the last part of the root.
    const QString folder = cacheRoot() + path;
    PrivateFiles::makeFolderBelow(cacheRoot(), folder);
    return folder;
}

QCoro::Task<std::optional<QByteArray>> SongApiService::downloadBinaryFile(TambrixInteropSender& host, QString serverPath)
{
    ApiClient& api = ApiClient::instance();
    // The token is set after the client's own headers, so it replaces one of the same name.
    nlohmann::ordered_json headers = nlohmann::ordered_json::object();
    for (const auto& [name, value] : api.headers())
        headers[name.toStdString()] = value.toStdString();
    // The stored token as it is: the host neither tests its expiry nor renews it.
    if (const std::optional<Tokens> tokens = co_await api.tokens().read())
        headers[ApiClient::tokenHeader.toStdString()] = tokens->accessToken.toStdString();

    QString base = ApiClient::serverUrl(ApiClient::environment()).toString(QUrl::FullyEncoded);
    // The server path brings its own slash: "api/" and "/tooltips/7/sample" join to
    // "api/tooltips/7/sample".
    while (base.endsWith('/'))
        base.chop(1);
    const QString address = base + serverPath;
    const QString headersJson = QString::fromStdString(headers.dump());
    const tambrix::MethodReply reply = co_await host.downloadBinaryFileOnPlatform(address, headersJson);
    // A failed reply throws, while a success without bytes gives none, which fetch reports as
    // notDownloaded.
    if (reply.kind != tambrix::MethodReply::Kind::Success)
        throw std::runtime_error("the host did not download the file: " + reply.errorCode);
    const auto* bytes = reply.value.getIf<tambrix::EncodableValue::Bytes>();
    if (bytes == nullptr)
        co_return std::nullopt;
    co_return QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
}

QCoro::Task<QByteArray> SongApiService::fetch(TambrixInteropSender& host, QString serverPath, QString fileName, Reuse reuse, Kind kind)
{
    const bool midi = kind == Kind::midi;
    // The last part of the server path gives way to the file name:
    // "/courses/3/chapters/12/basic/midi" is stored as "/courses/3/chapters/12/basic/midi.mid".
    // The level stays in the folder, so the levels of a chapter do not overwrite each other.
    const QString folder = getOrCreateDirectory(serverPath.left(serverPath.lastIndexOf('/')));
    const QString filePath = folder + "/" + fileName;

    const QFileInfo cached(filePath);
    // A file that is not reusable is not a fallback either: when the download fails, the call
    // fails, though an old copy may lie on the disk.
    const bool reusable = cached.exists()
        && (reuse == Reuse::always
            || (reuse == Reuse::whileFresh && isFresh(cached.lastModified(), QDateTime::currentDateTime())));
    if (reusable)
    {
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the cached song file " + fileName.toStdString());
        const QByteArray bytes = file.readAll();
        // A cached file cut short (a full disk, a crash while writing by an older version) is fetched again.
        if (isWhole(bytes, midi))
            co_return bytes;
    }

    const std::optional<QByteArray> downloaded = co_await downloadBinaryFile(host, serverPath);
    // An empty answer or an error page in place of the file is never stored as a song file.
    if (!downloaded || downloaded->isEmpty())
        throw SongDownloadError::notDownloaded();
    if (!isWhole(*downloaded, midi))
        throw SongDownloadError::damaged();

    // Written whole or not at all: a crash mid-write leaves the earlier file, never half a new one. On a
    // worker, since the commit waits for the disk. (A named future: g++ 12 mishandles temporaries in co_await.)
    const QByteArray bytes = *downloaded;
    QFuture<bool> work = QtConcurrent::run(&workerPool(), [filePath, bytes] {
        QSaveFile file(filePath);
        // A short write counts as a failure as well. Leaving without a commit makes QSaveFile drop
        // its temporary file.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return false;
        PrivateFiles::restrictFile(filePath);
        return true;
    });
    if (!co_await work)
        throw std::runtime_error("cannot write the song file " + fileName.toStdString());
    co_return bytes;
}

namespace {

// Song paths become folders of the cache: only the exact chapter form is taken, so no path can step out.
const QString& checkedSongPath(const QString& songPath)
{
    static const QRegularExpression form(QStringLiteral("^/courses/[0-9]+/chapters/[0-9]+$"));
    if (!form.match(songPath).hasMatch())
        throw std::invalid_argument("not a song path");
    return songPath;
}

} // namespace

// Not a coroutine itself, nor are the getters below: a bad song path throws at the call, while the
// errors of fetch come out when the task is awaited. The host is held by reference and has to
// outlive the task.
QCoro::Task<QByteArray> SongApiService::getMidiFile(TambrixInteropSender& host, QString songPath, ChapterLevel level)
{
    checkedSongPath(songPath);
    return fetch(host, songPath + "/" + levelName(level) + "/midi", "midi.mid", Reuse::never, Kind::midi);
}

QCoro::Task<QByteArray> SongApiService::getInstrumentalsFile(TambrixInteropSender& host, QString songPath)
{
    checkedSongPath(songPath);
    return fetch(host, songPath + "/instrumentals", "instruments.mp3", Reuse::whileFresh, Kind::mp3);
}

QCoro::Task<QByteArray> SongApiService::getVocalsFile(TambrixInteropSender& host, QString songPath)
{
    checkedSongPath(songPath);
    return fetch(host, songPath + "/vocals", "vocals.mp3", Reuse::whileFresh, Kind::mp3);
}

QCoro::Task<QByteArray> SongApiService::getPreviewFile(TambrixInteropSender& host, QString songPath)
{
    checkedSongPath(songPath);
    return fetch(host, songPath + "/preview", "preview.mp3", Reuse::whileFresh, Kind::mp3);
}

QCoro::Task<QByteArray> SongApiService::getTooltip(TambrixInteropSender& host, int tooltipId)
{
    // Built from a number, so the path needs no check of its form.
    return fetch(host, "/tooltips/" + QString::number(tooltipId) + "/sample", "sample.mp3", Reuse::always, Kind::mp3);
}
