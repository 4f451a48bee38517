#pragma once

#include <QRectF>
#include <QTransform>

// The transform of the run screen's background gradient: moved right by half the width it fills.
struct PlayAlongBackgroundTransformer
{
    static QTransform transform(const QRectF& bounds) { return QTransform::fromTranslate(bounds.width() / 2, 0); }
};
