/*
 * Measures and deletes a fixed set of cache folders on a worker pool, and formats the resulting
 * size for display. The folder walks are free functions that get copies of what they need, while
 * the model's coroutines start them, wait, and then update the state and signal the change. A
 * successful clearing ends with a new measurement, so the size comes from the disk. Each operation
 * has a flag that turns away a second call while the first is running.
 */
#include "CacheModel.h"

#include "services/songs/SongApiService.h"
#include "utils/WorkerPool.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QtConcurrent>

#include <qcoro/qcorofuture.h>

#include <optional>
#include <stdexcept>

namespace {

Q_LOGGING_CATEGORY(cacheLog, "tambrix.cache")

namespace fs = std::filesystem;

fs::path folderPath(const QString& root, const QString& name) { return fs::path((root + QLatin1Char('/') + name).toStdString()); }

// The sum of the regular files below the folders; links are neither followed nor counted. A failure ends the
// walk with the sum reached so far.
std::int64_t sumOfFolders(const QString& root, const std::function<std::uintmax_t(const fs::path&)>& fileSize)
{
    std::int64_t sum = 0;
    try
    {
        for (const QString& name : CacheModel::folders)
        {
            const fs::path folder = folderPath(root, name);
            // Looks at the entry itself, so a cache folder that is missing or is a link adds
            // nothing to the sum.
            if (!fs::is_directory(fs::symlink_status(folder)))
                continue;
            for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry)
            {
                if (fs::is_regular_file(entry->symlink_status()))
                    sum += std::int64_t(fileSize ? fileSize(entry->path()) : fs::file_size(entry->path()));
            }
        }
    }
    catch (const std::exception& error)
    {
        qCWarning(cacheLog).noquote() << "Error while calculating directory size: " + QString::fromLocal8Bit(error.what());
    }
    return sum;
}

// Deletes the folders that exist, in order; a failure is passed on as its message.
std::optional<QString> removeFolders(const QString& root, const std::function<void(const fs::path&)>& removeFolder)
{
    try
    {
        // A missing root means there is nothing to delete and counts as success.
        if (!fs::is_directory(fs::path(root.toStdString())))
            return std::nullopt;
        for (const QString& name : CacheModel::folders)
        {
            const fs::path folder = folderPath(root, name);
            // Tests the link and not its target, so a link whose target is gone is still removed.
            if (!fs::exists(fs::symlink_status(folder)))
                continue;
            if (removeFolder)
                removeFolder(folder);
            else
                fs::remove_all(folder); // removes a link as a link, never what it points to
        }
        return std::nullopt;
    }
    catch (const std::exception& error)
    {
        // The first failure ends the loop: folders already deleted stay deleted and the later ones
        // are untouched.
        return QString::fromLocal8Bit(error.what());
    }
}

} // namespace

CacheModel::CacheModel(Dependencies given) : dependencies(std::move(given))
{
    if (!dependencies.root)
        dependencies.root = [] { return SongApiService::cacheRoot(); };
    if (dependencies.measureAtStart)
        calculateCacheSize();
}

QCoro::Task<> CacheModel::calculateCacheSize()
{
    // A second caller returns at once and does not wait for the measurement in progress.
    if (calculating)
        co_return;
    calculating = true;
    emit changed();
    QPointer<CacheModel> self(this);
    std::int64_t measured = 0;
    try
    {
        const QString root = dependencies.root();
        // Copied so that the worker uses nothing of the model, which may be destroyed while the
        // walk runs.
        auto fileSize = dependencies.fileSize;
        // A named future: g++ 12 mishandles temporaries in co_await.
        QFuture<std::int64_t> work = QtConcurrent::run(&workerPool(), [root, fileSize] { return sumOfFolders(root, fileSize); });
        measured = co_await work;
    }
    catch (const std::exception& error)
    {
        qCWarning(cacheLog).noquote() << "Error calculating cache size: " + QString::fromLocal8Bit(error.what());
        measured = 0;
    }
    // Checked before any member is touched, because the model may have gone during the wait.
    if (!self)
        co_return;
    size = measured;
    calculating = false;
    emit changed();
}

QCoro::Task<bool> CacheModel::clearCache()
{
    if (clearing)
        co_return false;
    clearing = true;
    emit changed();
    QPointer<CacheModel> self(this);
    std::optional<QString> failure;
    try
    {
        const QString root = dependencies.root();
        auto removeFolder = dependencies.removeFolder;
        QFuture<std::optional<QString>> work = QtConcurrent::run(&workerPool(), [root, removeFolder] { return removeFolders(root, removeFolder); });
        failure = co_await work;
    }
    catch (const std::exception& error)
    {
        failure = QString::fromLocal8Bit(error.what());
    }
    if (!self)
        co_return false;
    // Measured while the clearing flag is still set, so listeners see the new size before clearing
    // is reported as over. After a failure the old size stays.
    if (!failure)
        co_await calculateCacheSize();
    // The measurement is a further wait, so the earlier check no longer holds.
    if (!self)
        co_return false;
    if (failure)
        qCWarning(cacheLog).noquote() << "Error clearing cache: " + *failure;
    clearing = false;
    emit changed();
    co_return !failure.has_value();
}

QString CacheModel::formatSize(std::int64_t bytes, const QLocale& locale)
{
    static const char* const units[] = { "B", "KB", "MB", "GB" };
    if (bytes <= 0)
        return QStringLiteral("0 B");
    // The unit by whole steps of 1024 (a logarithm would put 1024^k a hair below its step); past GB the
    // size stays in GB.
    int unit = 0;
    std::int64_t step = 1;
    // 1536 bytes take one step and give 1.5 KB; 1023 stay at 1023.0 B. The limit of 3 keeps the
    // index inside the unit table, so 1024 GB is shown as 1024.0 GB.
    while (unit < 3 && bytes >= step * 1024)
    {
        step *= 1024;
        ++unit;
    }
    QLocale figures = locale;
    figures.setNumberOptions(QLocale::OmitGroupSeparator);
    return figures.toString(double(bytes) / double(step), 'f', 1) + QLatin1Char(' ') + QLatin1String(units[unit]);
}
