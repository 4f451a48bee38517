#pragma once

#include <qcoro/qcorotask.h>

#include <QImage>
#include <QString>

#include <optional>
#include <stdexcept>

class QWidget;

// Loads asset images for the custom painters, from the folder that matches the screen's density.
class ImageLoader
{
public:
    // The path "assets/images/" + folder + "/" + scale folder + file name.
    static QString assetPath(const QString& folder, const QString& scaleFolder, const QString& fileName);

    // Fails (throws AssetMissing) when the asset is missing or does not decode; nothing is cached then.
    static QCoro::Task<QImage> loadImage(const QWidget* context, QString folder, QString fileName);

    // Fills the drum-head mask from "drum-head-mask.png" of the folder "courses".
    static QCoro::Task<> loadDrumHeadImage(const QWidget* context);
    // The process-wide drum-head mask: none until loaded; the drum-head view resets it when the scale changes.
    static std::optional<QImage>& drumHeadMask();

    struct AssetMissing : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };
};
