#include "FileSecretBackend.h"

#include "WorkerPool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoroFuture>
#include <QDebug>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

QJsonObject loadSecrets(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
    {
        qWarning() << "secrets: the secrets file is unreadable; starting empty";
        return {};
    }
    return document.object();
}

void saveSecrets(const QString& path, const QJsonObject& contents)
{
    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0700);

    // Written beside the file with mode 0600 from the start, then renamed over it, so the secret is never
    // readable by others, not even for a moment, and a crash leaves the old file whole.
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".tmp";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
    {
        qWarning() << "secrets: cannot write the secrets file";
        return;
    }
    ::fchmod(fd, 0600);
    const QByteArray data = QJsonDocument(contents).toJson(QJsonDocument::Compact);
    qsizetype written = 0;
    while (written < data.size())
    {
        const ssize_t step = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (step <= 0)
            break;
        written += step;
    }
    ::fsync(fd);
    ::close(fd);
    if (written != data.size() || ::rename(temporary.constData(), target.constData()) != 0)
    {
        ::unlink(temporary.constData());
        qWarning() << "secrets: cannot write the secrets file";
    }
}

// Runs a change of the file's contents on the worker pool; the stores keep their changes in order, one at a
// time, so two never edit the file at once.
QCoro::Task<> changeSecrets(QString path, std::function<bool(QJsonObject&)> edit)
{
    // (A named future: g++ 12 mishandles temporaries in co_await.)
    QFuture<void> work = QtConcurrent::run(&workerPool(), [path, edit = std::move(edit)] {
        QJsonObject contents = loadSecrets(path);
        if (edit(contents))
            saveSecrets(path, contents);
    });
    co_await work;
}

} // namespace

FileSecretBackend::FileSecretBackend(QString filePath) : path(std::move(filePath)) {}

QString FileSecretBackend::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/secrets.json";
}

QCoro::Task<std::optional<QString>> FileSecretBackend::read(QString key)
{
    const QJsonObject contents = loadSecrets(path);
    if (!contents.contains(key) || !contents.value(key).isString())
        co_return std::nullopt;
    co_return contents.value(key).toString();
}

QCoro::Task<> FileSecretBackend::write(QString key, QString value)
{
    // Named: g++ 12 destroys a temporary inside a co_await expression twice.
    QCoro::Task<> change = changeSecrets(path, [key, value](QJsonObject& contents) {
        contents.insert(key, value);
        return true;
    });
    co_await std::move(change);
}

QCoro::Task<> FileSecretBackend::remove(QString key)
{
    QCoro::Task<> change = changeSecrets(path, [key](QJsonObject& contents) {
        if (!contents.contains(key))
            return false;
        contents.remove(key);
        return true;
    });
    co_await std::move(change);
}
