#pragma once

#include "models/classes/ProfileCourseAchievements.h"

#include <QWidget>

class DrumKeysWidget;

// A course's three drum keys, the unearned ones as light silhouettes, with the course title below.
class ProfileAchievementDrumKeysWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ProfileAchievementDrumKeysWidget(const ProfileCourseAchievements& course, QWidget* parent = nullptr);

    DrumKeysWidget* keys() const { return drumKeys; }

private:
    DrumKeysWidget* drumKeys;
};
