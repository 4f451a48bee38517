/*
 * Turns a profile record, the signed-in user and the follow model into plain answers for the page,
 * without touching widgets. The constructor drops the record unless the user passes the signed-in
 * check, and the other methods read a missing record as the own page of someone signed out. isMe()
 * is therefore also the null check that showsContent() and pictureUrl() rely on before they read
 * the record.
 */
#include "ProfilePagePresenter.h"

#include "models/classes/CountryTable.h"
#include "models/provider/FollowModel.h"
#include "utils/LocaleFormats.h"

ProfilePagePresenter::ProfilePagePresenter(std::shared_ptr<ProfileUser> profile, const std::optional<User>& user)
    : signedInUser(isSignedIn(user))
{
    if (signedInUser)
        shown = std::move(profile);
}

bool ProfilePagePresenter::isSignedIn(const std::optional<User>& user)
{
    return user && user->verified == 1;
}

bool ProfilePagePresenter::isMe() const
{
    // True without a record too, so a false result guarantees that the record exists.
    return !shown || ProfileUser::isSet(shown->me);
}

bool ProfilePagePresenter::showsContent() const
{
    // isMe() has to come first, since it stops the evaluation before a null record is read. A
    // private profile with followedByMe set is still shown; without it the content is withheld.
    return isMe() || !ProfileUser::isSet(shown->hasPrivateProfile) || ProfileUser::isSet(shown->followedByMe);
}

ClassroomStatus ProfilePagePresenter::classroomStatus() const
{
    return shown && shown->activity ? shown->activity->status() : ClassroomStatus::none;
}

ProfilePagePresenter::ClassroomCard ProfilePagePresenter::classroomCard() const
{
    // Asks for the record's own flag instead of isMe(), which would also accept a missing record.
    if (!shown || !ProfileUser::isSet(shown->me) || !showsContent())
        return ClassroomCard::none;
    switch (classroomStatus())
    {
    case ClassroomStatus::teacher:
        return ClassroomCard::teacher;
    case ClassroomStatus::student:
        return ClassroomCard::student;
    case ClassroomStatus::invited:
        return ClassroomCard::invited;
    case ClassroomStatus::none:
        break;
    }
    return ClassroomCard::none;
}

std::optional<ProfilePictureOverlay> ProfilePagePresenter::overlay() const
{
    return shown ? overlayOf(*shown) : std::nullopt;
}

std::optional<ProfilePictureOverlay> ProfilePagePresenter::overlayOf(const ProfileUser& person)
{
    if (ProfileUser::isSet(person.mutedByMe))
        return ProfilePictureOverlay::mute;
    if (ProfileUser::isSet(person.blockedByMe))
        return ProfilePictureOverlay::block;
    return std::nullopt;
}

std::optional<QString> ProfilePagePresenter::pictureUrl(const std::optional<User>& user) const
{
    if (isMe())
        return user ? user->profilePictureUrl : std::nullopt;
    return shown->profilePictureUrl;
}

QString ProfilePagePresenter::name(const std::optional<User>& user) const
{
    if (shown && shown->name)
        return *shown->name;
    return user && user->name ? *user->name : QString();
}

std::optional<QString> ProfilePagePresenter::location(const std::optional<User>& user, const CountryTable& countries) const
{
    if (shown && shown->location)
        return shown->location;
    // Another person's page never shows the signed-in user's own city.
    if (!isMe() || !user)
        return std::nullopt;
    // An own page without a place shows nothing, not the record's "-".
    const bool placed = (user->city && !user->city->isEmpty())
        || (user->countryCode && countries.countryName(*user->countryCode));
    return placed ? std::optional(user->location(countries)) : std::nullopt;
}

std::optional<QString> ProfilePagePresenter::listUserId() const
{
    // Just a flag that is present and false yields an id; an unknown flag falls back to the own
    // lists.
    if (!shown || !shown->me.has_value() || *shown->me)
        return std::nullopt;
    return shown->id;
}

QString ProfilePagePresenter::count(const FollowModel& graph, bool isFollowing, const QLocale& locale) const
{
    // An opened list's total wins over the record: with a total of 12 and a record count of 10 the
    // page shows 12. A total of 0 is still a value and is shown as such.
    if (const auto list = graph.getList(isFollowing, listUserId()); list && list->total)
        return LocaleFormats::groupedInteger(*list->total, locale);
    if (shown)
        if (const auto own = isFollowing ? shown->following : shown->followers)
            return LocaleFormats::groupedInteger(*own, locale);
    return QStringLiteral("-");
}

QString ProfilePagePresenter::followingCount(const FollowModel& graph, const QLocale& locale) const
{
    return count(graph, true, locale);
}

QString ProfilePagePresenter::followersCount(const FollowModel& graph, const QLocale& locale) const
{
    return count(graph, false, locale);
}
