#pragma once

#include "ProfileUser.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One paged list of the social graph, 20 profiles a page. Each page request carries a token; a refresh or a
// clear forgets the tokens in flight, so an answer that arrives later changes nothing. Records are shared
// with the screens, which see the community actions change them in place.
class ProfileList
{
public:
    using Profile = std::shared_ptr<ProfileUser>;
    using Page = std::vector<ProfileUser>;
    using Fetch = std::function<QCoro::Task<Page>(int page)>;
    using FetchWithArgument = std::function<QCoro::Task<Page>(QString argument, int page)>;

    static constexpr int pageSize = 20;

    std::vector<Profile> profiles;
    int page = 0;
    bool isLoading = false;
    // The last page request failed: the list stays marked as loading (a scroll asks nothing more), and the
    // screens show why with a way to try again instead of a spinner that never ends.
    bool failed = false;
    bool reachedEnd = false;
    std::optional<QString> argument;
    Fetch fetch;
    FetchWithArgument fetchWithArgument;
    std::vector<int> pendingRequests;
    // The list's full length from the profile's counts: only followers and following lists have one.
    std::optional<qint64> total;

    // The next page unless one is in flight or the list is complete; `notify` runs once a page is applied.
    // A failure reaches the caller and leaves the list marked as loading and failed until a refresh or
    // clear; `notify` runs then as well.
    static QCoro::Task<> fetchData(std::shared_ptr<ProfileList> list, std::function<void()> notify);
    // From page 0 again (argument, operations and total kept), then the first page.
    static QCoro::Task<> refreshProfiles(std::shared_ptr<ProfileList> list, std::function<void()> notify);
    // Empty, without an argument, nothing fetched.
    void clear();

    // The total raised by one when known; lowered by one when known, never below 0.
    void raiseTotal();
    void lowerTotal();
    // Removes every entry with the id; true when there was one.
    bool removeAll(const std::optional<QString>& id);
    // Removes the first entry with the id; true when there was one.
    bool removeFirst(const std::optional<QString>& id);
    bool contains(const std::optional<QString>& id) const;

private:
    void reset();
};
