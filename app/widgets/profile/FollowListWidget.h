#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QString>
#include <QWidget>

#include <optional>

class FollowModel;
class FollowRowsColumn;
class QLabel;

// One followers or following list: its heading with the list's total in brackets when known, then a row per
// loaded profile. A list never opened shows the heading alone.
class FollowListWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    FollowListWidget(FollowModel& graph, bool isFollowing, std::optional<QString> userId, QWidget* parent = nullptr);

    void refresh();

    QLabel* heading() const { return title; }
    FollowRowsColumn* rows() const { return column; }

private:
    FollowModel& graph;
    bool isFollowing;
    std::optional<QString> userId;
    QLabel* title;
    FollowRowsColumn* column;
};
