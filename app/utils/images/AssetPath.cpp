#include "AssetPath.h"

#include "utils/MediaQueryExtension.h"

#include <QFile>
#include <QFileInfo>
#include <QPixmapCache>

namespace AssetPath {

QString densityVariant(const QString& assetPath, qreal devicePixelRatio)
{
    const QString base = resource(assetPath);
    const QString folder = MediaQueryExtension::scaleFolder(devicePixelRatio);
    if (folder.isEmpty())
        return base;
    const QFileInfo info(base);
    const QString variant = info.path() + QLatin1Char('/') + folder + info.fileName();
    return QFile::exists(variant) ? variant : base;
}

QPixmap pixmap(const QString& assetPath, qreal devicePixelRatio)
{
    const QString file = densityVariant(assetPath, devicePixelRatio);
    QPixmap image;
    if (!QPixmapCache::find(file, &image))
    {
        image = QPixmap(file);
        QPixmapCache::insert(file, image);
    }
    if (file.contains(QLatin1String("/3.0x/")))
        image.setDevicePixelRatio(3.0);
    else if (file.contains(QLatin1String("/2.0x/")))
        image.setDevicePixelRatio(2.0);
    return image;
}

} // namespace AssetPath
