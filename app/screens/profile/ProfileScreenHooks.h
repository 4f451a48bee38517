#pragma once

#include "models/classes/ProfileUser.h"

#include <QCoroTask>

#include <functional>
#include <memory>

class QWidget;

// What the profile page opens of other areas: the follow lists, the notifications, the settings, the
// profile editing page and the support contact; each completes when its page has closed. The real pages
// are the defaults; the profile and social tests put recorders here.
struct ProfileScreenHooks
{
    std::function<QCoro::Task<>(QWidget* context, std::shared_ptr<ProfileUser> profile, bool isFollowing, bool search)>
        openFollowList;
    std::function<QCoro::Task<>(QWidget* context)> openNotifications;
    // A person's page, from a list row or a notification.
    std::function<QCoro::Task<>(QWidget* context, std::shared_ptr<ProfileUser> profile)> openProfile;
    // The invitation of the search view: the website's root in the application's language.
    std::function<void(QWidget* context)> openInvite;
    std::function<QCoro::Task<>(QWidget* context)> openSettings;
    std::function<QCoro::Task<>(QWidget* context)> openEditProfile;
    // The report entry of the action sheet.
    std::function<void(QWidget* context)> openContact;
    // The activity of a profile (the profile service's by default).
    std::function<QCoro::Task<ProfileActivityResponse>(QString userId)> getProfileActivity;

    static ProfileScreenHooks& shared();
    static void reset();
};
