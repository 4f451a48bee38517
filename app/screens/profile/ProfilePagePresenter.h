#pragma once

#include "models/classes/ProfileUser.h"
#include "models/database/User.h"
#include "models/enums/ClassroomStatus.h"
#include "models/enums/ProfilePictureOverlay.h"

#include <memory>
#include <optional>

class FollowModel;

// What the profile page shows, decided from the page's record, the signed-in user and the social graph:
// the signed-in check, whose page it is, whether the content may be seen, which classroom card stands on
// it and the two counts.
class ProfilePagePresenter
{
public:
    enum class ClassroomCard
    {
        none,
        teacher,
        student,
        invited,
    };

    ProfilePagePresenter(std::shared_ptr<ProfileUser> profile, const std::optional<User>& user);

    // A user record with `verified` 1.
    static bool isSignedIn(const std::optional<User>& user);

    // The record the page builds from: none when the signed-in check fails.
    const std::shared_ptr<ProfileUser>& profile() const { return shown; }
    bool signedIn() const { return signedInUser; }
    bool isMe() const;
    bool showsContent() const;
    ClassroomStatus classroomStatus() const;
    ClassroomCard classroomCard() const;
    std::optional<ProfilePictureOverlay> overlay() const;
    // The overlay of any person's picture: mute before block.
    static std::optional<ProfilePictureOverlay> overlayOf(const ProfileUser& person);
    // The own page shows the signed-in user's picture, another page the profile's.
    std::optional<QString> pictureUrl(const std::optional<User>& user) const;
    QString name(const std::optional<User>& user) const;
    std::optional<QString> location(const std::optional<User>& user, const CountryTable& countries) const;
    // A list total when that list was opened and has one, else the record's count, else "-".
    QString followingCount(const FollowModel& graph, const QLocale& locale) const;
    QString followersCount(const FollowModel& graph, const QLocale& locale) const;
    // The key of the page's lists: none for the own lists.
    std::optional<QString> listUserId() const;

private:
    QString count(const FollowModel& graph, bool isFollowing, const QLocale& locale) const;

    std::shared_ptr<ProfileUser> shown;
    bool signedInUser;
};
