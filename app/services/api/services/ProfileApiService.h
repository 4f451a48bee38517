/*
 * Declares static operations that share no state, so calls can be made in any order and no
 * instance is needed. Except for the three marked below, they all run through the private helpers
 * at the end.
 */
#pragma once

#include "models/classes/ProfileUser.h"
#include "models/responses/NotificationResponse.h"
#include "models/responses/ProfileActivityResponse.h"

#include <QCoroTask>

#include <vector>

// The community side on the server: profiles, activity, follow lists and requests, mute, block, search,
// suggestions and server notifications. Pages count from 0; lists keep the server's order.
class ProfileApiService
{
public:
    using Profiles = std::vector<ProfileUser>;

    static QCoro::Task<ProfileUser> getProfile();
    // Uses the same parsing as getProfile; only the path differs.
    static QCoro::Task<ProfileUser> getOtherProfile(QString userId);
    // No error guard.
    static QCoro::Task<ProfileActivityResponse> getProfileActivity(QString userId);
    static QCoro::Task<Profiles> getFriendSuggestions();
    // The query is one part of the path, followed by the page.
    static QCoro::Task<Profiles> searchProfiles(QString query, int page);
    static QCoro::Task<Profiles> getOwnFollowers(int page);
    static QCoro::Task<Profiles> getOwnFollowing(int page);
    static QCoro::Task<Profiles> getOtherFollowers(QString userId, int page);
    static QCoro::Task<Profiles> getOtherFollowing(QString userId, int page);
    static QCoro::Task<Profiles> getFollowRequests(int page);
    static QCoro::Task<Profiles> getSentFollowRequests(int page);
    static QCoro::Task<Profiles> getBlockedUsers(int page);
    static QCoro::Task<Profiles> getMutedUsers(int page);
    // This and the seven actions below report success by finishing without an exception; no
    // updated profile comes back, so a caller that needs the new state has to read it again.
    static QCoro::Task<> follow(QString userId);
    static QCoro::Task<> unfollow(QString userId);
    static QCoro::Task<> acceptFollowRequest(QString userId);
    static QCoro::Task<> declineFollowRequest(QString userId);
    static QCoro::Task<> block(QString userId);
    static QCoro::Task<> unblock(QString userId);
    static QCoro::Task<> mute(QString userId);
    static QCoro::Task<> unmute(QString userId);
    // No error guard.
    static QCoro::Task<std::vector<NotificationResponse>> getUserNotifications(int page);
    // No error guard.
    static QCoro::Task<> postReadNotifications();

    // Public and free of any request, so a profile list already at hand as JSON can be converted
    // too.
    static Profiles createProfileUsers(const nlohmann::ordered_json& json);

private:
    static QCoro::Task<ProfileUser> readProfile(QString path);
    static QCoro::Task<Profiles> readProfiles(QString path);
    // Sends a POST without a body and ignores the content of the answer.
    static QCoro::Task<> postAction(QString path);
};
