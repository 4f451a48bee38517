#pragma once

#include "models/classes/ProfileCourseAchievements.h"
#include "models/enums/ProfileAchievementType.h"

#include <QWidget>

class QLabel;

// The course title at the left and, in green at the right, its earned rods or drum heads out of all.
class ProfileAchievementCourseHeaderWidget : public QWidget
{
    Q_OBJECT
public:
    ProfileAchievementCourseHeaderWidget(const ProfileCourseAchievements& course, ProfileAchievementType type,
                                         QWidget* parent = nullptr);

    QString countText() const;

private:
    QLabel* count;
};
