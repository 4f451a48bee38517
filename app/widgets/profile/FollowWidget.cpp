/*
 * Loads the follow lists and shows the side of the chosen segment. The constructor, select, retry,
 * loadMore and the scroll list's refresh callback start requests as coroutines on the graph's
 * lists, while refresh, connected to the graph's changed signal, reads the current list's flags
 * and sets what is visible. Both list widgets exist from the start and are only shown or hidden;
 * the requests list is made for own lists alone.
 */
#include "FollowWidget.h"

#include "FollowListWidget.h"
#include "FollowRequestsListWidget.h"
#include "ProfileScrollList.h"
#include "models/provider/FollowModel.h"
#include "utils/QuietRequest.h"
#include "utils/LocalizationRefresh.h"
#include "widgets/elements/LoadFailureRow.h"
#include "widgets/elements/TambrixProgressIndicator.h"
#include "widgets/elements/TambrixSegmentedControl.h"

#include <QDebug>
#include <QPointer>
#include <QVBoxLayout>

// Segment 0 is following and segment 1 followers, which must match the order of the control's
// entries. The entries start without text and are filled by refresh.
FollowWidget::FollowWidget(FollowModel& model, std::optional<QString> user, bool isFollowing, bool ownLists, QWidget* parent)
    : QWidget(parent), graph(model), userId(std::move(user)), isMe(ownLists), selected(isFollowing ? 0 : 1)
{
    setObjectName(QStringLiteral("followWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    control = new TambrixSegmentedControl({ .entries = { ControlItem { QString() }, ControlItem { QString() } },
                                            .selected = selected,
                                            .onSelect = [this](int segment) { select(segment); } },
                                          this);
    auto* controlRow = new QVBoxLayout;
    controlRow->setContentsMargins(16, 8, 16, 0);
    controlRow->addWidget(control);
    layout->addLayout(controlRow);

    // The refresh coroutine can still be running when the widget is destroyed, so it holds a
    // guarded pointer. It reads the widget only before its first co_await; what it needs
    // afterwards is local, and code added after that point must test self again.
    QPointer<FollowWidget> self(this);
    scroll = new ProfileScrollList(
        [self]() -> QCoro::Task<> {
            if (!self)
                co_return;
            FollowModel& graph = self->graph;
            // Captures the graph and not the widget, so a late call still works after the widget
            // is gone, as long as the graph lives.
            std::function<void()> notify = [&graph] { graph.notify(); };
            // The requests refresh with the followers side, both under way at once.
            std::optional<QCoro::Task<>> requestsRefresh;
            if (!self->isFollowingSegment())
            {
                QCoro::Task<> refreshRequests = ProfileList::refreshProfiles(graph.requests(), notify);
                requestsRefresh.emplace(quietly(std::move(refreshRequests), "A follow list"));
            }
            if (std::shared_ptr<ProfileList> list = graph.getList(self->isFollowingSegment(), self->userId))
            {
                QCoro::Task<> refreshList = ProfileList::refreshProfiles(std::move(list), notify);
                co_await quietly(std::move(refreshList), "A follow list");
            }
            // Awaited as well, so the whole refresh ends only when both requests have ended.
            if (requestsRefresh)
                co_await std::move(*requestsRefresh);
        },
        [this] { loadMore(); }, this);
    // The requests hide themselves while none is loaded; the area hides them on the following side.
    requestsArea = new QWidget;
    auto* requestsColumn = new QVBoxLayout(requestsArea);
    requestsColumn->setContentsMargins(0, 0, 0, 0);
    if (isMe)
    {
        requests = new FollowRequestsListWidget(graph, requestsArea);
        requestsColumn->addWidget(requests);
    }
    scroll->column()->addWidget(requestsArea);
    following = new FollowListWidget(graph, true, userId);
    scroll->column()->addWidget(following);
    followers = new FollowListWidget(graph, false, userId);
    scroll->column()->addWidget(followers);
    loading = new TambrixProgressIndicator(24);
    scroll->column()->addSpacing(16);
    scroll->column()->addWidget(loading, 0, Qt::AlignHCenter);
    failure = new LoadFailureRow([this] { retry(); });
    scroll->column()->addWidget(failure);
    layout->addWidget(scroll, 1);

    connect(&graph, &FollowModel::changed, this, &FollowWidget::refresh);
    LocalizationRefresh::install(this, [this] { refresh(); });
    // Comes last because it calls refresh, which uses the children made above.
    startList();
}

// There is no check for a change: choosing the current segment again starts its request again.
void FollowWidget::select(int segment)
{
    selected = segment;
    control->setSelected(segment);
    startList();
}

void FollowWidget::startList()
{
    QCoro::Task<> start = graph.startRequest(isFollowingSegment(), userId);
    quietly(std::move(start), "A follow list");
    // Called directly too, so the switch of sides shows without waiting for a changed signal.
    refresh();
}

void FollowWidget::retry()
{
    std::shared_ptr<ProfileList> list = graph.getList(isFollowingSegment(), userId);
    // Without a list there is nothing to refresh, so the request is started as it is for a newly
    // chosen segment.
    if (!list)
    {
        startList();
        return;
    }
    FollowModel& model = graph;
    std::function<void()> notify = [&model] { model.notify(); };
    QCoro::Task<> again = ProfileList::refreshProfiles(std::move(list), std::move(notify));
    quietly(std::move(again), "A follow list");
    refresh();
}

void FollowWidget::loadMore()
{
    std::shared_ptr<ProfileList> list = graph.getList(isFollowingSegment(), userId);
    // Keeps a second page from being requested while one is under way, and stops asking once the
    // end is reached. Without a list there is nothing to page.
    if (!list || list->isLoading || list->reachedEnd)
        return;
    FollowModel& model = graph;
    std::function<void()> notify = [&model] { model.notify(); };
    QCoro::Task<> page = ProfileList::fetchData(std::move(list), std::move(notify));
    quietly(std::move(page), "A follow list");
    refresh();
}

void FollowWidget::refresh()
{
    const bool followingSide = isFollowingSegment();
    following->setVisible(followingSide);
    followers->setVisible(!followingSide);
    // requests is null unless these are the own lists, so elsewhere the area stays hidden on both
    // sides.
    requestsArea->setVisible(requests && !followingSide);
    const std::shared_ptr<ProfileList> list = graph.getList(followingSide, userId);
    const bool failed = list && list->failed;
    // A failed list shows the failure row in place of the spinner, even if it is still marked as
    // loading, so the two never show together.
    loading->setVisible(list && list->isLoading && !failed);
    failure->setVisible(failed);
    if (!LocalizationRefresh::available(this))
        return;
    failure->setTexts(localizations().genericIssueFormState(), localizations().retryButton());
    control->setEntries({ ControlItem { localizations().followingTitle() }, ControlItem { localizations().followersTitle() } });
}
