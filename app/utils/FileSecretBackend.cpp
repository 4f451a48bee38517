#include "FileSecretBackend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QDebug>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileSecretBackend::FileSecretBackend(QString filePath) : path(std::move(filePath)) {}

QString FileSecretBackend::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/secrets.json";
}

QJsonObject FileSecretBackend::load() const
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

void FileSecretBackend::save(const QJsonObject& contents) const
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

QCoro::Task<std::optional<QString>> FileSecretBackend::read(QString key)
{
    const QJsonObject contents = load();
    if (!contents.contains(key) || !contents.value(key).isString())
        co_return std::nullopt;
    co_return contents.value(key).toString();
}

QCoro::Task<> FileSecretBackend::write(QString key, QString value)
{
    QJsonObject contents = load();
    contents.insert(key, value);
    save(contents);
    co_return;
}

QCoro::Task<> FileSecretBackend::remove(QString key)
{
    QJsonObject contents = load();
    if (!contents.contains(key))
        co_return;
    contents.remove(key);
    save(contents);
}
