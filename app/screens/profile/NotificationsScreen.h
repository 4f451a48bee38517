#pragma once

#include "models/responses/NotificationResponse.h"
#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <vector>

class Clock;
class NotificationItemWidget;
class PageScaffold;
class ProfileScrollList;
class QLabel;
class TambrixProgressIndicator;
class UserModel;

// The server's notifications, 20 a page in the server's order, loaded as the list reaches its end. Once per
// opening, after its first frame, the notifications are marked read, which hides the profile page's dot.
// The list can be pulled to refresh even while empty; answers asked for before a refresh are dropped.
class NotificationsScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    using FetchPage = std::function<QCoro::Task<std::vector<NotificationResponse>>(int page)>;
    static constexpr int pageSize = 20;

    // Without a page operation, the profile service's.
    NotificationsScreen(UserModel& user, FetchPage fetchPage = {}, const Clock* clock = nullptr, QWidget* parent = nullptr);

    QCoro::Task<> fetchData();
    QCoro::Task<> refreshData();
    void refresh();

    const std::vector<NotificationResponse>& notifications() const { return loaded; }
    int nextPage() const { return page; }
    bool isLoading() const { return loading; }
    bool isComplete() const { return complete; }
    PageScaffold* scaffold() const { return frame; }
    ProfileScrollList* list() const { return scroll; }
    QLabel* emptyLabel() const { return empty; }
    TambrixProgressIndicator* spinner() const { return indicator; }
    std::vector<NotificationItemWidget*> rows() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildRows();

    UserModel& user;
    FetchPage fetchPage;
    const Clock& clock;
    std::vector<NotificationResponse> loaded;
    int page = 0;
    bool loading = false;
    bool complete = false;
    int generation = 0; // a refresh moves it on; answers of an older one are dropped
    bool markedRead = false;
    PageScaffold* frame;
    ProfileScrollList* scroll;
    TambrixProgressIndicator* indicator;
    QWidget* spacer;
    QWidget* rowArea;
    QLabel* empty;
};
