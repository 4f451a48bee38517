#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QString>
#include <QWidget>

#include <optional>

class FollowListWidget;
class FollowModel;
class FollowRequestsListWidget;
class ProfileScrollList;
class LoadFailureRow;
class TambrixProgressIndicator;
class TambrixSegmentedControl;

// The two segments of a profile's follow lists, following and followers. Each choice opens its list afresh
// from page 0 (the followers side also loads the next page of the own incoming requests, shown above the
// own followers); the list pages at its end and can be pulled to refresh, with a spinner below the rows
// while a page loads.
class FollowWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    FollowWidget(FollowModel& graph, std::optional<QString> userId, bool isFollowing, bool isMe, QWidget* parent = nullptr);

    void select(int segment);
    void refresh();

    int selectedSegment() const { return selected; }
    bool isFollowingSegment() const { return selected == 0; }
    TambrixSegmentedControl* segments() const { return control; }
    ProfileScrollList* list() const { return scroll; }
    FollowListWidget* followingList() const { return following; }
    FollowListWidget* followersList() const { return followers; }
    FollowRequestsListWidget* requestsList() const { return requests; }
    TambrixProgressIndicator* spinner() const { return loading; }

private:
    void startList();
    void loadMore();
    // The failed list asked again from its first page.
    void retry();

    FollowModel& graph;
    std::optional<QString> userId;
    bool isMe;
    int selected;
    TambrixSegmentedControl* control;
    ProfileScrollList* scroll;
    QWidget* requestsArea;
    FollowRequestsListWidget* requests = nullptr;
    FollowListWidget* following;
    FollowListWidget* followers;
    TambrixProgressIndicator* loading;
    LoadFailureRow* failure;
};
