#pragma once

#include "models/classes/ProfileList.h"
#include "models/enums/ButtonAction.h"
#include "models/enums/ProfileDialogAction.h"
#include "models/enums/ProfileListType.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class SettingsStore;

// The signed-in user's social graph in memory: followers and following of the own and other profiles,
// incoming and sent requests, muted and blocked users, search results, suggestions and the cached own
// profile. Actions change the shared records and lists first and notify, then call the server; a failure
// reaches the caller and leaves the local change in place.
class FollowModel : public QObject
{
    Q_OBJECT
public:
    using Profile = ProfileList::Profile;
    using Lists = std::map<QString, std::shared_ptr<ProfileList>>;

    // The server calls; the defaults go to the profile service.
    struct Api
    {
        std::function<QCoro::Task<ProfileUser>()> getProfile;
        std::function<QCoro::Task<ProfileUser>(QString)> getOtherProfile;
        ProfileList::Fetch getOwnFollowers;
        ProfileList::Fetch getOwnFollowing;
        ProfileList::FetchWithArgument getOtherFollowers;
        ProfileList::FetchWithArgument getOtherFollowing;
        ProfileList::Fetch getFollowRequests;
        ProfileList::Fetch getSentFollowRequests;
        ProfileList::Fetch getMutedUsers;
        ProfileList::Fetch getBlockedUsers;
        ProfileList::FetchWithArgument searchProfiles;
        std::function<QCoro::Task<ProfileList::Page>()> getFriendSuggestions;
        std::function<QCoro::Task<>(QString)> follow;
        std::function<QCoro::Task<>(QString)> unfollow;
        std::function<QCoro::Task<>(QString)> acceptFollowRequest;
        std::function<QCoro::Task<>(QString)> declineFollowRequest;
        std::function<QCoro::Task<>(QString)> block;
        std::function<QCoro::Task<>(QString)> unblock;
        std::function<QCoro::Task<>(QString)> mute;
        std::function<QCoro::Task<>(QString)> unmute;

        static Api profileService();
    };

    static inline const QString cachedProfileKey = QStringLiteral("cachedProfile");
    static inline const QString ownKey = QStringLiteral("self");

    // Reads the cached own profile from the store (none: nothing cached, nothing written).
    explicit FollowModel(SettingsStore* settings, Api api = Api::profileService());

    const Lists& followerLists() const { return followers; }
    const Lists& followingLists() const { return following; }
    const std::optional<std::vector<Profile>>& suggestions() const { return suggested; }
    const std::shared_ptr<ProfileList>& searchList() const { return search; }
    const std::shared_ptr<ProfileList>& requests() const { return incoming; }
    const std::shared_ptr<ProfileList>& sentRequests() const { return sent; }
    const std::shared_ptr<ProfileList>& blocked() const { return blockedList; }
    const std::shared_ptr<ProfileList>& muted() const { return mutedList; }
    const Profile& profile() const { return own; }
    std::shared_ptr<ProfileList> list(ProfileListType type) const;

    // The own profile from the server, cached (activity and achievements carried over); does not notify.
    QCoro::Task<Profile> fetchProfile();
    QCoro::Task<> startRequest(bool isFollowing, std::optional<QString> userId = std::nullopt);
    std::shared_ptr<ProfileList> getList(bool isFollowing, const std::optional<QString>& userId = std::nullopt) const;
    // Started, not awaited.
    void loadProfiles(ProfileListType type);
    QCoro::Task<> searchProfiles();
    // A new query for the search list (the search view clears it on every change of text).
    void setSearchQuery(const std::optional<QString>& query);

    QCoro::Task<Profile> followOrUnfollow(Profile profile);
    QCoro::Task<Profile> acceptRequest(Profile profile);
    QCoro::Task<Profile> rejectRequest(Profile profile);
    QCoro::Task<Profile> block(Profile profile);
    QCoro::Task<Profile> unblock(Profile profile);
    QCoro::Task<Profile> mute(Profile profile);
    QCoro::Task<Profile> unmute(Profile profile);
    QCoro::Task<Profile> handleButtonAction(Profile profile, ButtonAction action);
    // Starts the sheet's choice and returns at once; report and share do nothing here.
    void handleButtonDialogAction(Profile profile, ProfileDialogAction action);

    void clear();
    void notify() { emit changed(); }

signals:
    void changed();

private:
    std::function<void()> notifier();
    static std::shared_ptr<ProfileList> newList() { return std::make_shared<ProfileList>(); }
    std::shared_ptr<ProfileList> ownList(const Lists& lists) const;
    // Sets one relation flag, notifies, then tells the server.
    QCoro::Task<Profile> setFlag(Profile profile, std::optional<bool> ProfileUser::*flag, bool value,
                                 std::function<QCoro::Task<>(QString)> call);

    SettingsStore* settings;
    Api api;
    Lists followers;
    Lists following;
    std::optional<std::vector<Profile>> suggested;
    std::shared_ptr<ProfileList> search = newList();
    std::shared_ptr<ProfileList> incoming = newList();
    std::shared_ptr<ProfileList> sent = newList();
    std::shared_ptr<ProfileList> blockedList = newList();
    std::shared_ptr<ProfileList> mutedList = newList();
    Profile own;
};
