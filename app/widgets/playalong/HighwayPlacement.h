#pragma once

#include <QSizeF>

// Where the highway sits in the playing area: a box 900 points high, moved down by (height − 720) / 2 and
// scaled by height / 520 on wide areas (width / height ≥ 0.72), else by width / 375; inside it a column that
// starts scrolled by 640 points. The highway view applies this when it paints.
struct HighwayPlacement
{
    static constexpr double areaHeight = 850;
    static constexpr double boxHeight = 900;
    static constexpr double initialScrollOffset = 640;

    double scale = 1;
    double offsetY = 0;

    static HighwayPlacement forArea(QSizeF available)
    {
        HighwayPlacement placement;
        const double height = available.height();
        const double width = available.width();
        if (height <= 0 || width <= 0)
            return placement;
        placement.scale = width / height >= 0.72 ? height / 520 : width / 375;
        placement.offsetY = (height - 720) / 2;
        return placement;
    }
};
