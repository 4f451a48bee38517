#pragma once

#include <QString>

#include <vector>

// One chapter on a profile's achievements page.
struct ProfileChapterAchievements
{
    QString songTitle;
    QString coverArt;
    bool drumHead = false;
    int basicTensionRods = 0;
    int moderateTensionRods = 0;

    bool operator==(const ProfileChapterAchievements&) const = default;
};

// One course on a profile's achievements page: counts are written "earned/possible" (8 rods per chapter).
struct ProfileCourseAchievements
{
    QString title;
    QString tensionRods;
    QString drumHeads;
    int drumKeys = 0;
    std::vector<ProfileChapterAchievements> chapters;

    bool operator==(const ProfileCourseAchievements&) const = default;
};
