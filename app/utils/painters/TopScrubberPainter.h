#pragma once

#include "models/enums/AppearanceType.h"
#include "models/enums/ChapterLevel.h"

#include <QColor>
#include <QSizeF>

#include <vector>

class QPainter;

// The grade bar: a rounded track that fills with the grade and four marks, at a quarter, a half, three
// quarters and the end of the bar (only the end at the challenging level), each turning to the bar's level
// colour once the fill has passed it. The value is the grade as a fraction of the bar and may exceed 1.
class TopScrubberPainter
{
public:
    static constexpr qreal barHeight = 18;

    struct Look
    {
        QColor level;
        std::vector<QColor> fill;
    };

    TopScrubberPainter(double value, ChapterLevel level, AppearanceType appearance)
        : value(value), level(level), appearance(appearance)
    {
    }

    // The colour and fill gradient the value and level call for (gold, green, red or grey).
    static Look lookFor(double value, ChapterLevel level);
    static std::vector<QColor> trackColours(AppearanceType appearance);
    // The mark positions along the bar, as fractions of its width.
    static std::vector<double> marks(ChapterLevel level);

    void paint(QPainter& painter, QSizeF size) const;
    bool shouldRepaint(const TopScrubberPainter& previous) const { return previous.value != value; }

private:
    double value;
    ChapterLevel level;
    AppearanceType appearance;
};
