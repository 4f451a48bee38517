#pragma once

#include "models/database/Course.h"
#include "models/enums/ActivityNoDataType.h"

#include <QWidget>

#include <optional>
#include <vector>

class CourseModel;

// The card of a period without playtime: a picture, an invitation back and one course to start with.
class ActivityNoDataWidget : public QWidget
{
    Q_OBJECT
public:
    static inline const QString image = QStringLiteral("assets/images/activity/no-data.png");

    // courses: none when the course model is not offered (no course card then).
    ActivityNoDataWidget(ActivityNoDataType type, std::optional<qint64> lastPlayedCourseId, CourseModel* courses, QWidget* parent = nullptr);

    // The first course that is the last played one, or that has chapters and no drum keys yet, in one test
    // per course; failing that the first with chapters.
    static std::optional<Course> chooseCourse(const std::vector<Course>& courses, std::optional<qint64> lastPlayedCourseId);

    QString title() const;
    QString description() const;
    const std::optional<Course>& course() const { return chosen; }

private:
    QString titleText;
    QString descriptionText;
    std::optional<Course> chosen;
};
