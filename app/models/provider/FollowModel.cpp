/*
 * Holds the user's own profile, the follower and following lists, the follow requests, the muted
 * and blocked users and the search, and carries out the actions on a profile. Lists and profiles
 * are shared pointers, so a change made here is seen by whoever holds the same object. An action
 * changes the profile and the loaded lists first, notifies, and then calls the server, so views
 * need not wait for the answer. Paged loading is left to ProfileList, which gets the request to
 * use and a callback that notifies. Server calls go through a table of functions given to the
 * constructor.
 */
#include "FollowModel.h"

#include "services/api/services/ProfileApiService.h"
#include "utils/QuietRequest.h"
#include "utils/SettingsStore.h"

#include <QDebug>
#include <QPointer>

namespace {

// A profile without an id yields an empty text, which is then what the server call receives.
QString idOf(const FollowModel::Profile& profile)
{
    return profile->id.value_or(QString());
}

} // namespace

FollowModel::Api FollowModel::Api::profileService()
{
    Api api;
    api.getProfile = &ProfileApiService::getProfile;
    api.getOtherProfile = &ProfileApiService::getOtherProfile;
    api.getOwnFollowers = &ProfileApiService::getOwnFollowers;
    api.getOwnFollowing = &ProfileApiService::getOwnFollowing;
    api.getOtherFollowers = &ProfileApiService::getOtherFollowers;
    api.getOtherFollowing = &ProfileApiService::getOtherFollowing;
    api.getFollowRequests = &ProfileApiService::getFollowRequests;
    api.getSentFollowRequests = &ProfileApiService::getSentFollowRequests;
    api.getMutedUsers = &ProfileApiService::getMutedUsers;
    api.getBlockedUsers = &ProfileApiService::getBlockedUsers;
    api.searchProfiles = &ProfileApiService::searchProfiles;
    api.getFriendSuggestions = &ProfileApiService::getFriendSuggestions;
    api.follow = &ProfileApiService::follow;
    api.unfollow = &ProfileApiService::unfollow;
    api.acceptFollowRequest = &ProfileApiService::acceptFollowRequest;
    api.declineFollowRequest = &ProfileApiService::declineFollowRequest;
    api.block = &ProfileApiService::block;
    api.unblock = &ProfileApiService::unblock;
    api.mute = &ProfileApiService::mute;
    api.unmute = &ProfileApiService::unmute;
    return api;
}

FollowModel::FollowModel(SettingsStore* store, Api services) : settings(store), api(std::move(services))
{
    if (!settings)
        return;
    const std::optional<QString> cached = settings->getString(cachedProfileKey);
    // clear() overwrites the cached entry with an empty text instead of removing it, so an empty
    // one means that there is no cached profile.
    if (!cached || cached->isEmpty())
        return;
    try
    {
        own = std::make_shared<ProfileUser>(ProfileUser::fromJson(nlohmann::ordered_json::parse(cached->toStdString())));
    }
    catch (const std::exception& error)
    {
        qDebug() << "The cached profile does not read:" << error.what();
        own.reset();
    }
}

std::function<void()> FollowModel::notifier()
{
    // Loads hold this callback and can outlast the model; the guarded pointer makes a late call do
    // nothing.
    return [self = QPointer<FollowModel>(this)] {
        if (self)
            emit self->changed();
    };
}

std::shared_ptr<ProfileList> FollowModel::ownList(const Lists& lists) const
{
    // Null until startRequest() has run for the user's own list, so callers must test the result.
    const auto found = lists.find(ownKey);
    return found == lists.end() ? nullptr : found->second;
}

std::shared_ptr<ProfileList> FollowModel::list(ProfileListType type) const
{
    switch (type)
    {
    case ProfileListType::sentFollowRequests:
        return sent;
    case ProfileListType::mutedUsers:
        return mutedList;
    case ProfileListType::blockedUsers:
        return blockedList;
    }
    return nullptr;
}

QCoro::Task<FollowModel::Profile> FollowModel::fetchProfile()
{
    // Copied out of the model, so the function stays alive if the model is destroyed while the
    // call is suspended.
    const auto getProfile = api.getProfile;
    const QPointer<FollowModel> self(this);
    auto fetched = std::make_shared<ProfileUser>(co_await getProfile());
    // The caller still gets the profile, but nothing is cached or kept.
    if (!self)
        co_return fetched;
    // Saved before the merge below, so the cache holds the profile as the server sent it.
    if (settings)
        settings->setString(cachedProfileKey, QString::fromStdString(fetched->toJson().dump()));
    // Activity and achievements are carried over from the previous profile, since the new object
    // replaces it as a whole.
    if (own)
    {
        fetched->activity = own->activity;
        fetched->achievements = own->achievements;
    }
    own = fetched;
    co_return fetched;
}

QCoro::Task<> FollowModel::startRequest(bool isFollowing, std::optional<QString> userId)
{
    auto list = newList();
    // The total arrives with the profile. The first page may have been shown before it, so a total that
    // comes later notifies, for the heading to show it.
    [](std::shared_ptr<ProfileList> target, Api calls, std::optional<QString> id, bool isFollowing,
       QPointer<FollowModel> model) -> QCoro::Task<> {
        // Everything the coroutine needs comes in as parameters. Captures would live in the
        // temporary lambda, which is gone after this statement while the coroutine may still be
        // suspended.
        try
        {
            ProfileUser profile;
            if (id)
                profile = co_await calls.getOtherProfile(*id);
            else
                profile = co_await calls.getProfile();
            target->total = isFollowing ? profile.following : profile.followers;
            if (model && !target->isLoading && (target->reachedEnd || target->page > 0))
                model->notify();
        }
        catch (const std::exception& error)
        {
            qDebug() << "The list's total did not load:" << error.what();
        }
    }(list, api, userId, isFollowing, QPointer<FollowModel>(this));

    // Another user's list carries the id as its argument and is filed under that id, the user's
    // own under ownKey. A list filed there earlier is replaced, and its holders keep the old
    // object.
    if (userId)
    {
        list->fetchWithArgument = isFollowing ? api.getOtherFollowing : api.getOtherFollowers;
        list->argument = userId;
    }
    else
        list->fetch = isFollowing ? api.getOwnFollowing : api.getOwnFollowers;
    (isFollowing ? following : followers)[userId.value_or(ownKey)] = list;

    // Loading followers also loads the incoming follow requests. That load runs alongside and is
    // not awaited, so its failure does not stop the followers.
    if (!isFollowing)
    {
        incoming->fetch = api.getFollowRequests;
        QCoro::Task<> requests = ProfileList::fetchData(incoming, notifier());
        quietly(std::move(requests), "Follow requests");
    }
    std::function<void()> notify = notifier();
    co_await ProfileList::fetchData(list, std::move(notify));
}

std::shared_ptr<ProfileList> FollowModel::getList(bool isFollowing, const std::optional<QString>& userId) const
{
    const Lists& lists = isFollowing ? following : followers;
    const auto found = lists.find(userId.value_or(ownKey));
    return found == lists.end() ? nullptr : found->second;
}

void FollowModel::loadProfiles(ProfileListType type)
{
    // The request is set at every load because clear() puts new list objects in place.
    std::shared_ptr<ProfileList> target = list(type);
    switch (type)
    {
    case ProfileListType::sentFollowRequests:
        target->fetch = api.getSentFollowRequests;
        break;
    case ProfileListType::mutedUsers:
        target->fetch = api.getMutedUsers;
        break;
    case ProfileListType::blockedUsers:
        target->fetch = api.getBlockedUsers;
        break;
    }
    QCoro::Task<> load = ProfileList::fetchData(target, notifier());
    quietly(std::move(load), "A settings list");
}

void FollowModel::setSearchQuery(const std::optional<QString>& query)
{
    // Results of the previous query go before the new one is set, so pages of two queries do not
    // mix. Call this before searchProfiles().
    search->clear();
    search->argument = query;
}

QCoro::Task<> FollowModel::searchProfiles()
{
    // With a query, the search list loads through its paging; with none or an empty one, friend
    // suggestions are fetched instead.
    if (search->argument && !search->argument->isEmpty())
    {
        search->fetchWithArgument = api.searchProfiles;
        std::function<void()> notify = notifier();
        co_await ProfileList::fetchData(search, std::move(notify));
        co_return;
    }
    const auto getSuggestions = api.getFriendSuggestions;
    const QPointer<FollowModel> self(this);
    ProfileList::Page page = co_await getSuggestions();
    if (!self)
        co_return;
    // Built aside and put in place whole, so the earlier suggestions remain until the new ones are
    // complete.
    std::vector<Profile> list;
    for (ProfileUser& profile : page)
        list.push_back(std::make_shared<ProfileUser>(std::move(profile)));
    suggested = std::move(list);
    emit changed();
}

QCoro::Task<FollowModel::Profile> FollowModel::followOrUnfollow(Profile profile)
{
    // The old state is read before anything changes, because the list update and the choice of
    // server call below depend on it.
    const bool wasFollowed = ProfileUser::isSet(profile->followedByMe);
    const bool wasRequested = ProfileUser::isSet(profile->followRequested);
    const bool isPrivate = ProfileUser::isSet(profile->hasPrivateProfile);
    // A private profile must approve a follow, so pressing the button on one not yet followed
    // toggles the request. Its follower count is left alone.
    if (isPrivate)
    {
        if (wasFollowed)
        {
            // Leaving a private profile: the follow and any request are gone alike.
            profile->followedByMe = false;
            profile->followRequested = false;
        }
        else
            profile->followRequested = !wasRequested;
    }
    else
    {
        profile->followedByMe = !wasFollowed;
        // A missing count is taken as 0, so a first follow makes it 1.
        profile->followers = profile->followers.value_or(0) + (wasFollowed ? -1 : 1);
    }
    const std::shared_ptr<ProfileList> ownFollowing = ownList(following);
    if (!wasFollowed && !isPrivate)
    {
        if (ownFollowing)
        {
            // Unfollowing lowers the total but leaves the entry in the list. Following the same
            // person again therefore finds it there, and this test prevents a duplicate.
            if (!ownFollowing->contains(profile->id))
                ownFollowing->profiles.insert(ownFollowing->profiles.begin(), profile);
            ownFollowing->raiseTotal();
        }
    }
    else if (wasFollowed && ownFollowing)
        ownFollowing->lowerTotal();
    emit changed();
    // Withdrawing a request uses the same call as unfollowing: for a private profile with an open
    // request, wasRequested selects unfollow.
    const std::function<QCoro::Task<>(QString)> call = wasFollowed || wasRequested ? api.unfollow : api.follow;
    co_await call(idOf(profile));
    co_return profile;
}

QCoro::Task<FollowModel::Profile> FollowModel::acceptRequest(Profile profile)
{
    incoming->removeAll(profile->id);
    incoming->lowerTotal();
    // The own followers list is updated only if it has been loaded; a later load fetches it from
    // the server anyway.
    if (const auto ownFollowers = ownList(followers))
    {
        ownFollowers->profiles.insert(ownFollowers->profiles.begin(), profile);
        ownFollowers->raiseTotal();
    }
    emit changed();
    const auto call = api.acceptFollowRequest;
    co_await call(idOf(profile));
    co_return profile;
}

QCoro::Task<FollowModel::Profile> FollowModel::rejectRequest(Profile profile)
{
    incoming->removeAll(profile->id);
    incoming->lowerTotal();
    emit changed();
    const auto call = api.declineFollowRequest;
    co_await call(idOf(profile));
    co_return profile;
}

QCoro::Task<FollowModel::Profile> FollowModel::block(Profile profile)
{
    // These are the other person's counts, and both must be lowered before the flags are cleared
    // below. If each follows the other, 10 following and 20 followers become 9 and 19.
    if (ProfileUser::isSet(profile->followsMe))
        profile->following = profile->following.value_or(0) - 1;
    if (ProfileUser::isSet(profile->followedByMe))
        profile->followers = profile->followers.value_or(0) - 1;
    profile->blockedByMe = true;
    profile->followsMe = false;
    profile->followedByMe = false;
    profile->mutedByMe = false;
    profile->followRequested = false;
    // A total goes down only if that list is loaded and the profile was in it.
    for (const auto& list : { ownList(following), ownList(followers) })
        if (list && list->removeFirst(profile->id))
            list->lowerTotal();
    emit changed();
    const auto call = api.block;
    co_await call(idOf(profile));
    co_return profile;
}

QCoro::Task<FollowModel::Profile> FollowModel::unblock(Profile profile)
{
    return setFlag(std::move(profile), &ProfileUser::blockedByMe, false, api.unblock);
}

QCoro::Task<FollowModel::Profile> FollowModel::mute(Profile profile)
{
    return setFlag(std::move(profile), &ProfileUser::mutedByMe, true, api.mute);
}

QCoro::Task<FollowModel::Profile> FollowModel::unmute(Profile profile)
{
    return setFlag(std::move(profile), &ProfileUser::mutedByMe, false, api.unmute);
}

// Shared by unblock, mute and unmute, which differ in the flag, its new value and the server call.
// They return this task directly and need no coroutine of their own.
QCoro::Task<FollowModel::Profile> FollowModel::setFlag(Profile profile, std::optional<bool> ProfileUser::*flag, bool value,
                                                       std::function<QCoro::Task<>(QString)> call)
{
    (*profile).*flag = value;
    emit changed();
    co_await call(idOf(profile));
    co_return profile;
}

QCoro::Task<FollowModel::Profile> FollowModel::handleButtonAction(Profile profile, ButtonAction action)
{
    // The profile pointer is copied into the action, so it can still be returned afterwards. Any
    // action not named here toggles the follow.
    if (action == ButtonAction::acceptRequest)
        co_await acceptRequest(profile);
    else if (action == ButtonAction::rejectRequest)
        co_await rejectRequest(profile);
    else if (action == ButtonAction::unblock)
        co_await unblock(profile);
    else
        co_await followOrUnfollow(profile);
    co_return profile;
}

void FollowModel::handleButtonDialogAction(Profile profile, ProfileDialogAction action)
{
    // Started and not awaited; a failure is only logged.
    [](QPointer<FollowModel> self, Profile person, ProfileDialogAction choice) -> QCoro::Task<> {
        try
        {
            // The model is used only to start the action, which happens before the first
            // suspension while the caller still has it. Report and share do nothing here.
            switch (choice)
            {
            case ProfileDialogAction::block:
                co_await self->block(person);
                break;
            case ProfileDialogAction::mute:
                co_await self->mute(person);
                break;
            case ProfileDialogAction::unblock:
                co_await self->unblock(person);
                break;
            case ProfileDialogAction::unmute:
                co_await self->unmute(person);
                break;
            case ProfileDialogAction::report:
            case ProfileDialogAction::share:
                break;
            }
        }
        catch (const std::exception& error)
        {
            qDebug() << "A profile action failed:" << error.what();
        }
    }(this, std::move(profile), action);
}

void FollowModel::clear()
{
    own.reset();
    followers.clear();
    following.clear();
    suggested.reset();
    // New objects instead of emptied ones: a load still under way fills the list it started with,
    // and its results do not appear in the cleared model.
    search = newList();
    incoming = newList();
    sent = newList();
    blockedList = newList();
    mutedList = newList();
    emit changed();
    if (settings)
        settings->setString(cachedProfileKey, QString());
}
