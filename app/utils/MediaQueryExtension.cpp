/*
 * Maps a pixel ratio to an asset sub-folder by strict thresholds, so exactly 1.5 stays in the base
 * folder; without a widget the application's ratio decides.
 */
#include "MediaQueryExtension.h"

#include <QGuiApplication>
#include <QWidget>

namespace MediaQueryExtension {

QString scaleFolder(double ratio)
{
    if (ratio > 2.5)
        return QStringLiteral("3.0x/");
    if (ratio > 1.5)
        return QStringLiteral("2.0x/");
    return QString(); // NaN compares false above and lands here
}

QString scaleFolder(const QWidget* context)
{
    return scaleFolder(context != nullptr ? context->devicePixelRatioF() : qGuiApp->devicePixelRatio());
}

} // namespace MediaQueryExtension
