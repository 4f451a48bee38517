#include "JsonLinesFile.h"

#include "utils/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <cstdio>

namespace JsonLinesFile {

bool append(const QString& filePath, const QJsonObject& line)
{
    return appendLine(filePath, QJsonDocument(line).toJson(QJsonDocument::Compact));
}

bool appendLine(const QString& filePath, const QByteArray& compactJson)
{
    // Reports carry what the user did: the user's alone, like the data folder.
    PrivateFiles::makeFolder(QFileInfo(filePath).absolutePath());
    PrivateFiles::makeFile(filePath);
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
    {
        // Written straight to stderr: a Qt log call here could loop back into the crash reporter.
        std::fprintf(stderr, "reports: cannot write %s\n", qPrintable(filePath));
        return false;
    }
    file.write(compactJson + '\n');
    return true;
}

} // namespace JsonLinesFile
