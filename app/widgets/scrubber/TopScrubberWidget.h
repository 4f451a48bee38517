#pragma once

#include "models/enums/AppearanceType.h"
#include "models/enums/ChapterLevel.h"

#include <QWidget>

// The grade bar across the full width, with 16 points of room left, above and right and 8 below. The run
// page passes the live grade as a fraction of the bar, the summary its animated grade.
class TopScrubberWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double value READ value)
public:
    static constexpr int sidePadding = 16;
    static constexpr int topPadding = 16;
    static constexpr int bottomPadding = 8;

    TopScrubberWidget(double value, ChapterLevel level, AppearanceType appearance, QWidget* parent = nullptr);

    // Repaints only when the value changed.
    void setValue(double value);
    void setInputs(double value, ChapterLevel level, AppearanceType appearance);
    double value() const { return shown; }
    ChapterLevel level() const { return chapterLevel; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double shown;
    ChapterLevel chapterLevel;
    AppearanceType appearance;
};
