#pragma once

#include <QString>

// Asset paths are written as the screens name them ("assets/images/general/close-button-red.png"); the files
// live in the application's compiled resources under the same path.
namespace AssetPath {

inline QString resource(const QString& assetPath)
{
    return assetPath.startsWith(QLatin1Char(':')) ? assetPath : QStringLiteral(":/") + assetPath;
}

} // namespace AssetPath
