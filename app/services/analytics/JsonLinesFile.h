#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Appends one compact JSON object per line to a file, creating its folder; a file that cannot be written
// loses the line and says so in the log (reporting must never stop the application).
namespace JsonLinesFile {

bool append(const QString& filePath, const QJsonObject& line);
// One line already written as compact JSON (without its line break).
bool appendLine(const QString& filePath, const QByteArray& compactJson);

} // namespace JsonLinesFile
