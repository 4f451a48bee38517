/*
 * Stacks a picture of the course's drum keys above its centred title, both built once from the
 * course passed in.
 */
#include "ProfileAchievementDrumKeysWidget.h"

#include "utils/styles/Theme.h"
#include "widgets/courses/DrumKeysWidget.h"

#include <QLabel>
#include <QVBoxLayout>

ProfileAchievementDrumKeysWidget::ProfileAchievementDrumKeysWidget(const ProfileCourseAchievements& course, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("achievementDrumKeys"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The count is held between 0 and 3, so a course reporting 4 keys is still drawn with 3.
    drumKeys = new DrumKeysWidget({ .earned = std::clamp(course.drumKeys, 0, 3), .newKeys = 0, .keyWidth = 73,
                                      .keyHeight = 115, .alignment = DrumKeysWidget::Alignment::center,
                                      .lightSilhouettes = true },
                                  this);
    // With an alignment given, the layout keeps the keys at their preferred width instead of
    // stretching them across the column.
    column->addWidget(drumKeys, 0, Qt::AlignHCenter);
    auto* title = new QLabel(course.title, this);
    title->setObjectName(QStringLiteral("achievementDrumKeysTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Theme::text(Theme::TextRole::titleMedium).font());
    column->addWidget(title);
}
