#pragma once

#include "SecretBackend.h"

#include <QJsonObject>

// Secrets in one JSON file that only the user may read or write (mode 0600, folder 0700): the fallback where
// no keyring service runs.
class FileSecretBackend : public SecretBackend
{
public:
    explicit FileSecretBackend(QString filePath = defaultFilePath());
    static QString defaultFilePath();

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    QJsonObject load() const;
    void save(const QJsonObject& contents) const;

    QString path;
};
