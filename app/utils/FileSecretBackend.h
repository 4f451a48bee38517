#pragma once

#include "SecretBackend.h"

#include <QJsonObject>

// Secrets in one JSON file that only the user may read or write (mode 0600, folder 0700): the fallback where
// no keyring service runs. A change reads, edits and writes the file again on a worker: the write waits for the
// disk, and a busy disk makes that wait long.
class FileSecretBackend : public SecretBackend
{
public:
    explicit FileSecretBackend(QString filePath = defaultFilePath());
    static QString defaultFilePath();

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    QString path;
};
