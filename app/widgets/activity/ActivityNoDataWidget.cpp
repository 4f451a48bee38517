/*
 * Stacks a picture, a title, a description and, when one can be chosen, a course card. The texts
 * depend on the no-data type alone, while the course comes from chooseCourse() over the course
 * model's list. The chosen course is kept, so course() tells whether a card was added.
 */
#include "ActivityNoDataWidget.h"

#include "ActivityText.h"

#include "models/provider/CourseModel.h"
#include "utils/images/AssetPath.h"
#include "widgets/courses/CourseCard.h"

#include <QLabel>
#include <QVBoxLayout>

std::optional<Course> ActivityNoDataWidget::chooseCourse(const std::vector<Course>& courses, std::optional<qint64> lastPlayed)
{
    // List order decides: with A (3 keys, 5 chapters), B (0 keys, 4 chapters) and C last played, B
    // is returned because the loop stops there.
    for (const Course& course : courses)
        if ((lastPlayed && course.id == *lastPlayed) || (course.earnedDrumKeys == 0 && course.chapterCount > 0))
            return course;
    // Reached when no course passed the first test, for instance when each one with chapters has
    // keys and none is the last played.
    for (const Course& course : courses)
        if (course.chapterCount > 0)
            return course;
    return std::nullopt;
}

ActivityNoDataWidget::ActivityNoDataWidget(ActivityNoDataType type, std::optional<qint64> lastPlayedCourseId, CourseModel* courses, QWidget* parent)
    : QWidget(parent), titleText(ActivityNoDataContent::title(type)), descriptionText(ActivityNoDataContent::description(type))
{
    setObjectName(QStringLiteral("activityNoData"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 16, 0, 0);
    column->setSpacing(12);
    auto* picture = new QLabel;
    picture->setPixmap(AssetPath::pixmap(image, 2));
    picture->setAlignment(Qt::AlignCenter);
    column->addWidget(picture);
    QLabel* title = activityLabel(titleText, Theme::text(Theme::TextRole::headlineSmall));
    QLabel* description = activityLabel(descriptionText, Theme::text(Theme::TextRole::bodyLarge));
    for (QLabel* label : { title, description })
    {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    // Without a course model chosen stays empty, so the dereference of courses below is reached
    // only with a valid pointer.
    if (courses != nullptr)
        chosen = chooseCourse(courses->courses(), lastPlayedCourseId);
    if (chosen)
    {
        auto* card = new CourseCard(chosen, *courses, CourseOpeningRequests {});
        card->setFixedHeight(CourseCard::imageHeight + CourseCard::progressHeight);
        column->addSpacing(4);
        column->addWidget(card);
    }
}

QString ActivityNoDataWidget::title() const { return titleText; }

QString ActivityNoDataWidget::description() const { return descriptionText; }
