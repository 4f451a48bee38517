#pragma once

#include "models/classes/ProfileUser.h"
#include "models/enums/ProfileAchievementType.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>

class QVBoxLayout;

// The courses of a profile's achievements in one view. The list is loaded once per profile object and kept
// in its `achievements`; until it has arrived (or after a failed load) a 100-point spinner area shows.
class ProfileAchievementCourseWidget : public QWidget
{
    Q_OBJECT
public:
    // The list for a user id (none for the own profile), answered at once when `known` holds it.
    using Loader = std::function<QCoro::Task<std::vector<ProfileCourseAchievements>>(
        std::optional<QString> userId, std::optional<std::vector<ProfileCourseAchievements>> known)>;

    ProfileAchievementCourseWidget(std::shared_ptr<ProfileUser> profile, ProfileAchievementType type,
                                   QWidget* parent = nullptr, Loader loader = {});

    void setType(ProfileAchievementType type);
    ProfileAchievementType type() const { return shownType; }
    bool isLoading() const { return !profile->achievements.has_value(); }

    // The course model's loading, from the registry.
    static Loader defaultLoader();

private:
    void load();
    void rebuild();
    QWidget* courseCard(const ProfileCourseAchievements& course);

    std::shared_ptr<ProfileUser> profile;
    ProfileAchievementType shownType;
    Loader loader;
    QVBoxLayout* column;
    QWidget* spinnerArea;
};
