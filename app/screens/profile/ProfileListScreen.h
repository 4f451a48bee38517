#pragma once

#include "models/enums/ProfileListType.h"
#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

#include <memory>

class FollowModel;
class FollowRowsColumn;
class PageScaffold;
class ProfileList;
class ProfileScrollList;
class QLabel;
class TambrixProgressIndicator;

// One of the settings page's lists (sent follow requests, muted or blocked users). Opening it clears the
// list and loads it from page 0; scrolling to the end loads the next page. While a page loads only a
// spinner shows; a loaded list can be pulled to refresh; an empty one says so and cannot be pulled.
class ProfileListScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    ProfileListScreen(FollowModel& graph, ProfileListType type, QWidget* parent = nullptr);


    void refresh();

    ProfileListType type() const { return kind; }
    PageScaffold* scaffold() const { return frame; }
    TambrixProgressIndicator* spinner() const { return loading; }
    ProfileScrollList* list() const { return scroll; }
    FollowRowsColumn* rows() const { return column; }
    QLabel* emptyLabel() const { return empty; }

private:
    void loadMore();

    FollowModel& graph;
    ProfileListType kind;
    std::shared_ptr<ProfileList> profiles;
    PageScaffold* frame;
    TambrixProgressIndicator* loading;
    ProfileScrollList* scroll;
    FollowRowsColumn* column;
    QWidget* emptyArea;
    QLabel* empty;
};
