#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

class FollowModel;
class FollowRowsColumn;
class QLabel;
class QPushButton;

// The incoming follow requests above the own followers: the first five rows with "See All" for the rest,
// headed by the number loaded ("+" while more may follow, nothing while loading). Nothing at all while no
// request is loaded.
class FollowRequestsListWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    static constexpr int shownAtFirst = 5;

    explicit FollowRequestsListWidget(FollowModel& graph, QWidget* parent = nullptr);

    void refresh();

    QLabel* heading() const { return title; }
    FollowRowsColumn* rows() const { return column; }
    QPushButton* seeAllButton() const { return seeAll; }

private:
    FollowModel& graph;
    bool showAll = false;
    QLabel* title;
    FollowRowsColumn* column;
    QPushButton* seeAll;
};
