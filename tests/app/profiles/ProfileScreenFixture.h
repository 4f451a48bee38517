#pragma once

// The profile page's set-up: a verified user, profiles of oneself and of others, and a fake social graph
// whose calls are counted.
#include "models/provider/FollowModel.h"
#include "models/provider/UserModel.h"
#include "screens/profile/ProfileScreenHooks.h"
#include "utils/SettingsStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace profile_fixture {

// Passing 0 gives a signed-in user who is not verified, which the presenter treats like a
// signed-out one.
inline User verified(int verifiedFlag = 1)
{
    User user;
    user.id = 1;
    user.verified = verifiedFlag;
    user.name = QStringLiteral("Ada Drummer");
    user.countryCode = QStringLiteral("DE");
    user.city = QStringLiteral("Berlin");
    return user;
}

// Goes through ProfileUser::from, so tests get a profile converted as a server answer would be.
// Each call returns a new object that a test may change freely.
inline std::shared_ptr<ProfileUser> person(bool me, bool isPrivate, bool followed)
{
    ProfileResponse response;
    response.userId = me ? QStringLiteral("me") : QStringLiteral("other");
    response.name = me ? QStringLiteral("Ada Drummer") : QStringLiteral("Bo Beat");
    response.me = me;
    response.hasPrivateProfile = isPrivate;
    response.followedByMe = followed;
    response.followers = 12;
    response.following = 3;
    return std::make_shared<ProfileUser>(ProfileUser::from(response));
}

inline ProfileActivityResponse teacherActivity()
{
    ProfileActivityResponse activity;
    activity.classroomStatus = QStringLiteral("teacher");
    activity.activeStudents = 2;
    activity.totalHits = 4200;
    return activity;
}

} // namespace profile_fixture

using namespace profile_fixture;

class ProfileScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        settings = std::make_unique<SettingsStore>(home.filePath("settings.ini"));
        ProfileScreenHooks::reset();
        ProfileScreenHooks::shared().getProfileActivity = [this](QString id) -> QCoro::Task<ProfileActivityResponse> {
            activityRequests.push_back(id);
            co_return teacherActivity();
        };
        ProfileScreenHooks::shared().openNotifications = [this](QWidget*) -> QCoro::Task<> {
            ++notificationOpenings;
            co_return;
        };
    }
    void TearDown() override { ProfileScreenHooks::reset(); }

    FollowModel::Api api()
    {
        // Starts from the ordinary service and replaces two calls; the others stay as
        // profileService() made them.
        FollowModel::Api calls = FollowModel::Api::profileService();
        calls.getProfile = [this]() -> QCoro::Task<ProfileUser> {
            ++profileRequests;
            co_return *person(true, false, false);
        };
        calls.follow = [](QString) -> QCoro::Task<> { co_return; };
        return calls;
    }

    QTemporaryDir home;
    // Declared after the folder and so destroyed before it, which lets the store close while its
    // file's folder exists.
    std::unique_ptr<SettingsStore> settings;
    std::vector<QString> activityRequests;
    int profileRequests = 0;
    int notificationOpenings = 0;
};

