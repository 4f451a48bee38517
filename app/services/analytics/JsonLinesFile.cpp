#include "JsonLinesFile.h"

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
    QDir().mkpath(QFileInfo(filePath).absolutePath());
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
