#pragma once

#include "models/database/Course.h"
#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

class QLabel;

// The progress row of a course card: chapters, tension rods of 8 per chapter, drum heads, drum keys of 3.
class CourseProgressWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    explicit CourseProgressWidget(const Course& course, QWidget* parent = nullptr);

    // Also reads the texts again (after a change of language).
    void setCourse(const Course& course);
    // The four texts in order, as shown.
    QStringList texts() const;

private:
    void refresh();

    Course course;
    QList<QLabel*> labels;
    QList<QLabel*> icons;
};
