#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

class FollowModel;
class ProfileScrollList;
class QLabel;
class SearchListWidget;
class TambrixButton;

// The search view of the own follow lists: the invitation to bring friends along, then the search results
// or suggestions. It asks for the next search page at the end of the list (only with a query) and can be
// pulled to refresh; dragging the list takes the keyboard focus from the search field.
class SearchFollowersWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    explicit SearchFollowersWidget(FollowModel& graph, QWidget* parent = nullptr);

    void refresh();

    QLabel* heading() const { return title; }
    QLabel* description() const { return text; }
    TambrixButton* inviteButton() const { return invite; }
    SearchListWidget* results() const { return list; }
    ProfileScrollList* scrollList() const { return scroll; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadMore();

    FollowModel& graph;
    QLabel* title;
    ProfileScrollList* scroll;
    QLabel* text;
    TambrixButton* invite;
    SearchListWidget* list;
};
