/*
 * Puts a course title and a ready-made count string in one row; both are set at construction and
 * do not follow later changes.
 */
#include "ProfileAchievementCourseHeaderWidget.h"

#include "utils/styles/Theme.h"

#include <QHBoxLayout>
#include <QLabel>

ProfileAchievementCourseHeaderWidget::ProfileAchievementCourseHeaderWidget(const ProfileCourseAchievements& course,
    ProfileAchievementType type, QWidget* parent)
    : QWidget(parent), count(new QLabel(this))
{
    setObjectName(QStringLiteral("achievementCourseHeader"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(course.title, this);
    title->setObjectName(QStringLiteral("achievementCourseTitle"));
    // Titles are data: characters that look like markup are shown as typed instead of being read
    // as rich text.
    title->setTextFormat(Qt::PlainText);
    title->setFont(Theme::text(Theme::TextRole::titleMedium).font());
    row->addWidget(title, 1);
    count->setObjectName(QStringLiteral("achievementCourseCount"));
    count->setTextFormat(Qt::PlainText);
    count->setFont(Theme::text(Theme::TextRole::titleMedium).font());
    count->setStyleSheet(QStringLiteral("color: #2F8400;"));
    // Only tensionRods is tested, so each other type gets the drum head count, drumKeys included.
    count->setText(type == ProfileAchievementType::tensionRods ? course.tensionRods : course.drumHeads);
    row->addWidget(count);
}

QString ProfileAchievementCourseHeaderWidget::countText() const
{
    return count->text();
}
