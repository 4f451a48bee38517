#pragma once

#include <qcoro/qcorotask.h>

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <functional>

// How much room the downloaded songs, tooltip samples and cached pictures take below the cache folder, and
// their deletion. The file work runs on a worker thread; the flags keep at most one measurement and one
// deletion running, and every failure is logged and ends with both flags clear.
class CacheModel : public QObject
{
    Q_OBJECT

public:
    // The folders measured and deleted, in this order, each directly below the cache root.
    static inline const QStringList folders { QStringLiteral("tooltips"), QStringLiteral("courses"),
                                              QStringLiteral("libCachedImageData") };

    struct Dependencies
    {
        // The cache root; none: the song service's.
        std::function<QString()> root;
        // The size of one regular file met while walking; none: its length on disk. May throw (a file that
        // cannot be read). Called on the worker thread.
        std::function<std::uintmax_t(const std::filesystem::path&)> fileSize;
        // Deletes one folder with everything below it; none: std::filesystem::remove_all. May throw. Called
        // on the worker thread.
        std::function<void(const std::filesystem::path&)> removeFolder;
        // false: the constructor starts no measurement (tests that start their own).
        bool measureAtStart = true;
    };

    explicit CacheModel(Dependencies dependencies);
    CacheModel() : CacheModel(Dependencies {}) {}

    std::int64_t cacheSize() const { return size; }
    bool isCalculating() const { return calculating; }
    bool isClearing() const { return clearing; }

    QCoro::Task<> calculateCacheSize();
    // True when the folders were deleted and measured again; false when a deletion was running or a step failed.
    QCoro::Task<bool> clearCache();

    QString formatCacheSize(const QLocale& locale = QLocale::c()) const { return formatSize(size, locale); }
    // "0 B" up to 0; else one decimal, in the language's figures, and the largest unit of B, KB, MB and GB
    // that the size reaches.
    static QString formatSize(std::int64_t bytes, const QLocale& locale = QLocale::c());

signals:
    void changed();

private:
    Dependencies dependencies;
    std::int64_t size = 0;
    bool calculating = false;
    bool clearing = false;
};
