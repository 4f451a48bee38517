#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

class FollowModel;
class FollowRowsColumn;
class QLabel;

// The search results for the query in the social graph's search list, or, without a query, the friend
// suggestions; each under its heading with the number shown.
class SearchListWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    explicit SearchListWidget(FollowModel& graph, QWidget* parent = nullptr);

    void refresh();

    QLabel* heading() const { return title; }
    FollowRowsColumn* rows() const { return column; }

private:
    FollowModel& graph;
    QLabel* title;
    FollowRowsColumn* column;
};
