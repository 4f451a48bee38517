/*
 * Builds an asset's path for the screen's density, then reads and decodes it on the calling
 * thread; loadImage is a coroutine in form but has no point where it suspends.
 */
#include "ImageLoader.h"

#include "AssetPath.h"
#include "utils/MediaQueryExtension.h"

#include <QFile>

QString ImageLoader::assetPath(const QString& folder, const QString& scaleFolder, const QString& fileName)
{
    // The scale folder brings its own trailing slash: "courses", "2.0x/" and "a.png" give
    // "assets/images/courses/2.0x/a.png".
    return QStringLiteral("assets/images/") + folder + QLatin1Char('/') + scaleFolder + fileName;
}

QCoro::Task<QImage> ImageLoader::loadImage(const QWidget* context, QString folder, QString fileName)
{
    const QString path = assetPath(folder, MediaQueryExtension::scaleFolder(context), fileName);
    QFile file(AssetPath::resource(path));
    // The base image is not tried when the density's own file is missing.
    if (!file.open(QIODevice::ReadOnly))
        throw AssetMissing(("asset not found: " + path).toStdString());
    QImage image;
    if (!image.loadFromData(file.readAll()))
        throw AssetMissing(("asset does not decode: " + path).toStdString());
    co_return image;
}

std::optional<QImage>& ImageLoader::drumHeadMask()
{
    static std::optional<QImage> mask;
    return mask;
}

QCoro::Task<> ImageLoader::loadDrumHeadImage(const QWidget* context)
{
    // Assigned only after a successful load: when loadImage throws, the mask keeps its former
    // value.
    drumHeadMask() = co_await loadImage(context, QStringLiteral("courses"), QStringLiteral("drum-head-mask.png"));
}
