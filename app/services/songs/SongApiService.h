#pragma once

#include "models/enums/ChapterLevel.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <optional>

class TambrixInteropSender;

// The media files of the courses, downloaded by the host and kept in a cache folder that mirrors the
// server's paths. A song path names a chapter: "/courses/{courseId}/chapters/{chapterId}". The MIDI file is
// fetched every time; the audio tracks and the preview are reused while at most 14 whole days old; a
// tooltip sample whenever present. Every file is checked to be whole before it is stored or returned:
// failures throw SongDownloadError and leave no file behind.
class SongApiService
{
public:
    static QCoro::Task<QByteArray> getMidiFile(TambrixInteropSender& host, QString songPath, ChapterLevel level);
    static QCoro::Task<QByteArray> getInstrumentalsFile(TambrixInteropSender& host, QString songPath);
    static QCoro::Task<QByteArray> getVocalsFile(TambrixInteropSender& host, QString songPath);
    static QCoro::Task<QByteArray> getPreviewFile(TambrixInteropSender& host, QString songPath);
    static QCoro::Task<QByteArray> getTooltip(TambrixInteropSender& host, int tooltipId);

    // The host's answer for a server path (beginning with "/"), or none.
    static QCoro::Task<std::optional<QByteArray>> downloadBinaryFile(TambrixInteropSender& host, QString serverPath);
    // The folder at cache root + path, created with its missing parents.
    static QString getOrCreateDirectory(const QString& path);
    // The per-user cache folder below which the files lie.
    static QString cacheRoot();
    // The path text of a level: "basic", "moderate" or "challenging".
    static QString levelName(ChapterLevel level);
    // A file of this age is still reused: at most 14 whole days (also when its time lies in the future).
    static bool isFresh(const QDateTime& lastModified, const QDateTime& now);

private:
    enum class Reuse
    {
        never,
        whileFresh,
        always,
    };
    enum class Kind
    {
        midi,
        mp3,
    };
    static QCoro::Task<QByteArray> fetch(TambrixInteropSender& host, QString serverPath, QString fileName, Reuse reuse, Kind kind);
};
