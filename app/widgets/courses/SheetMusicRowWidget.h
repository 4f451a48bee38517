#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

class CourseModel;
class TambrixSegmentedControl;

// The switch between the note highway and sheet music that every run uses.
class SheetMusicRowWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    explicit SheetMusicRowWidget(CourseModel& model, QWidget* parent = nullptr);

    void refresh();
    TambrixSegmentedControl* control() const { return segments; }

private:
    CourseModel& model;
    TambrixSegmentedControl* segments;
};
