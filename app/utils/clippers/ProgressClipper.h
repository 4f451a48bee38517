#pragma once

#include <QPainterPath>
#include <QSizeF>

// The clip of a loading bar: the share of the width that is done, with corners of radius 20.
class ProgressClipper
{
public:
    explicit ProgressClipper(double progress) : progress(progress) {}

    QPainterPath getClip(QSizeF size) const
    {
        QPainterPath path;
        path.addRoundedRect(QRectF(0, 0, size.width() * progress, size.height()), 20, 20);
        return path;
    }

private:
    double progress; // 0 to 1
};
