/*
 * Loads a list page by page and keeps late answers from touching a list that was reset meanwhile.
 * fetchData registers a token before it awaits the page and applies the answer only if that token
 * is still pending afterwards. refreshProfiles and clear both go through reset, which drops the
 * tokens. The shared pointer parameter keeps the list alive while a request is suspended.
 */
#include "ProfileList.h"

#include <algorithm>
#include <exception>

namespace {

// Counts up from 1 across all lists, so a request made after a refresh has a different token from
// the one it replaced.
int nextToken()
{
    static int token = 0;
    return ++token;
}

} // namespace

QCoro::Task<> ProfileList::fetchData(std::shared_ptr<ProfileList> list, std::function<void()> notify)
{
    if (list->isLoading || list->reachedEnd)
        co_return;
    // Set before the await, so a second call made while the page is in flight returns at once.
    list->isLoading = true;
    const int token = nextToken();
    list->pendingRequests.push_back(token);
    Page answer;
    std::exception_ptr failure;
    try
    {
        if (list->fetch)
        {
            // The copy lives in the coroutine's frame, so the callable outlasts the await even if
            // the list's own is replaced meanwhile.
            const Fetch fetch = list->fetch;
            answer = co_await fetch(list->page);
        }
        else if (list->fetchWithArgument && list->argument)
        {
            const FetchWithArgument fetch = list->fetchWithArgument;
            const QString argument = *list->argument;
            answer = co_await fetch(argument, list->page);
        }
        else
            co_return; // stays loading until cleared
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        // Only the request still awaited counts: a refresh in between has asked afresh.
        if (std::find(list->pendingRequests.begin(), list->pendingRequests.end(), token) != list->pendingRequests.end())
        {
            std::erase(list->pendingRequests, token);
            list->failed = true;
            if (notify)
                notify();
        }
        std::rethrow_exception(failure);
    }
    auto pending = std::find(list->pendingRequests.begin(), list->pendingRequests.end(), token);
    if (pending == list->pendingRequests.end())
        co_return; // a refresh or clear came in between
    list->pendingRequests.erase(pending);
    if (!list->isLoading)
        co_return;
    // A full page advances the counter. 20 profiles and then 7 end the list at page 1; a list of
    // exactly 40 ends only on a third, empty answer.
    if (answer.size() == std::size_t(pageSize))
        ++list->page;
    else
        list->reachedEnd = true;
    for (ProfileUser& profile : answer)
        list->profiles.push_back(std::make_shared<ProfileUser>(std::move(profile)));
    list->isLoading = false;
    if (notify)
        notify();
}

QCoro::Task<> ProfileList::refreshProfiles(std::shared_ptr<ProfileList> list, std::function<void()> notify)
{
    // Without this reset the loading guard in fetchData would turn the refresh away while a page
    // is in flight or after a failure.
    list->reset();
    co_await fetchData(list, std::move(notify));
}

void ProfileList::reset()
{
    page = 0;
    reachedEnd = false;
    isLoading = false;
    failed = false;
    profiles.clear();
    pendingRequests.clear();
}

void ProfileList::clear()
{
    reset();
    argument.reset();
}

void ProfileList::raiseTotal()
{
    if (total)
        ++*total;
}

void ProfileList::lowerTotal()
{
    if (total)
        *total = std::max<qint64>(0, *total - 1);
}

bool ProfileList::removeAll(const std::optional<QString>& id)
{
    const auto before = profiles.size();
    // Two empty optionals compare equal, so an absent id removes the profiles that have none.
    std::erase_if(profiles, [&](const Profile& profile) { return profile->id == id; });
    return profiles.size() != before;
}

bool ProfileList::removeFirst(const std::optional<QString>& id)
{
    auto found = std::find_if(profiles.begin(), profiles.end(), [&](const Profile& profile) { return profile->id == id; });
    if (found == profiles.end())
        return false;
    profiles.erase(found);
    return true;
}

bool ProfileList::contains(const std::optional<QString>& id) const
{
    return std::any_of(profiles.begin(), profiles.end(), [&](const Profile& profile) { return profile->id == id; });
}
