#include "AssetPath.h"

#include "utils/MediaQueryExtension.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

#include <algorithm>

// The pictures drawn and the samples made at build time live in resources of their own, which a static library does not register
// by itself.
static void registerGeneratedAssets()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(tambrix_generated_assets);
        Q_INIT_RESOURCE(tambrix_generated_samples);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace AssetPath {

namespace {
constexpr int pixmapCacheKilobytes = 64 * 1024;
}

QString resource(const QString& assetPath)
{
    registerGeneratedAssets();
    return assetPath.startsWith(QLatin1Char(':')) ? assetPath : QStringLiteral(":/") + assetPath;
}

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
    // The default 10 MB cache holds fewer than the five kit pictures of the chooser, which then decoded
    // all five again on every load-progress step and kept the window busy for many seconds at start.
    static const bool cacheSized = [] {
        QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), pixmapCacheKilobytes));
        return true;
    }();
    Q_UNUSED(cacheSized);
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

QImage imageFittedInto(const QString& assetPath, const QSizeF& box, qreal devicePixelRatio)
{
    QImageReader reader(densityVariant(assetPath, devicePixelRatio));
    const QSize full = reader.size();
    if (!full.isValid() || box.isEmpty())
        return QImage();
    // Never larger than the file: a small picture in a large box is drawn up from its own pixels.
    const QSize fitted = full.scaled((box * devicePixelRatio).toSize().boundedTo(full), Qt::KeepAspectRatio);
    if (fitted.isEmpty())
        return QImage();
    reader.setScaledSize(fitted);
    reader.setQuality(100); // the smooth reduction, as a smooth draw of the whole picture would give
    QImage picture = reader.read();
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

} // namespace AssetPath
