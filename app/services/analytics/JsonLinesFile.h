#pragma once

#include <QJsonObject>
#include <QString>

// Appends one compact JSON object per line to a file, creating its folder; a file that cannot be written
// loses the line and says so in the log (reporting must never stop the application).
namespace JsonLinesFile {

bool append(const QString& filePath, const QJsonObject& line);

} // namespace JsonLinesFile
