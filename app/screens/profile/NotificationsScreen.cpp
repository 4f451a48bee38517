/*
 * Loads notifications page by page into one list and shows a row widget for each. fetchData
 * appends a page and moves the paging state on; refreshData resets that state and starts again
 * from page 0. Both then bring the rows up to date with rebuildRows and the spinner, spacer and
 * empty text with refresh. The loading and complete flags hold back further requests, and the
 * generation counter ties each answer to the list it was asked for.
 */
#include "NotificationsScreen.h"

#include "models/provider/UserModel.h"
#include "services/api/services/ProfileApiService.h"
#include "utils/Clock.h"
#include "utils/LocalizationRefresh.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/elements/TambrixProgressIndicator.h"
#include "widgets/profile/NotificationItemWidget.h"
#include "widgets/profile/ProfileScrollList.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

NotificationsScreen::NotificationsScreen(UserModel& userModel, FetchPage fetch, const Clock* givenClock, QWidget* parent)
    : QWidget(parent), user(userModel), fetchPage(fetch ? std::move(fetch) : FetchPage(&ProfileApiService::getUserNotifications)),
      clock(givenClock ? *givenClock : Clock::shared())
{
    setObjectName(QStringLiteral("notificationsScreen"));
    // The list's callbacks hold a guarded pointer, so a call that comes after the page is gone
    // does nothing.
    QPointer<NotificationsScreen> self(this);
    scroll = new ProfileScrollList(
        [self]() -> QCoro::Task<> {
            if (self)
                co_await self->refreshData();
        },
        [self] {
            if (self)
                self->fetchData();
        });
    indicator = new TambrixProgressIndicator(24);
    scroll->column()->addWidget(indicator, 0, Qt::AlignHCenter);
    spacer = new QWidget;
    spacer->setFixedSize(100, 100);
    scroll->column()->addWidget(spacer);
    rowArea = new QWidget;
    auto* rowColumn = new QVBoxLayout(rowArea);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    rowColumn->setSpacing(16);
    scroll->column()->addWidget(rowArea);

    // The empty text lies over the list, which stays pullable under it.
    auto* body = new QWidget;
    auto* over = new QGridLayout(body);
    over->setContentsMargins(0, 0, 0, 0);
    over->addWidget(scroll, 0, 0);
    empty = new QLabel(body);
    empty->setObjectName(QStringLiteral("notificationsEmpty"));
    empty->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    empty->setWordWrap(true);
    empty->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
    // Mouse input passes through the label to the list beneath it.
    empty->setAttribute(Qt::WA_TransparentForMouseEvents);
    empty->setProperty("mayOverlap", true);
    empty->setContentsMargins(32, 32, 32, 0);
    over->addWidget(empty, 0, 0, Qt::AlignTop);

    frame = new PageScaffold({ .heroTag = QStringLiteral("profile"), .child = body }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    LocalizationRefresh::install(this, [this] { refresh(); });

    // Started before refresh: fetchData sets loading before it first waits, so refresh shows the
    // spinner and not the empty text.
    fetchData();
    refresh();
}

QCoro::Task<> NotificationsScreen::fetchData()
{
    // Reaching the end of the list again during a request, or after the last page, asks for
    // nothing.
    if (loading || complete)
        co_return;
    loading = true;
    const int asked = generation;
    QPointer<NotificationsScreen> self(this);
    // A copy held by the coroutine itself, because the page and its fetchPage member may be
    // destroyed while the request is still waiting.
    const FetchPage fetch = fetchPage;
    std::vector<NotificationResponse> answer;
    try
    {
        answer = co_await fetch(page);
    }
    catch (const std::exception& error)
    {
        // Left marked as loading: nothing more is asked until a pull to refresh.
        qDebug() << "A notifications page did not load:" << error.what();
        co_return;
    }
    // self is tested first, since the other two conditions read members of the page, which may
    // have gone during the wait.
    if (!self || asked != generation || !loading)
        co_return;
    // Only a full page suggests that more follow. With 27 notifications the first answer has 20
    // and page becomes 1; the second has 7 and ends the loading. With exactly 20, a second, empty
    // answer ends it.
    const bool full = int(answer.size()) == pageSize;
    for (NotificationResponse& notification : answer)
        loaded.push_back(std::move(notification));
    if (full)
        ++page;
    else
        complete = true;
    loading = false;
    rebuildRows();
    refresh();
}

QCoro::Task<> NotificationsScreen::refreshData()
{
    // Raised before the new request, which takes the new number, so an answer still on its way no
    // longer matches. loading is cleared as well, or fetchData would return at once.
    ++generation;
    page = 0;
    loading = false;
    complete = false;
    loaded.clear();
    rebuildRows();
    // Started here but awaited only after refresh, so the spinner appears while the page loads.
    // The caller's wait ends with the first page.
    QCoro::Task<> first = fetchData();
    refresh();
    co_await std::move(first);
}

void NotificationsScreen::rebuildRows()
{
    auto* rowColumn = static_cast<QVBoxLayout*>(rowArea->layout());
    const auto existing = rows();
    const QDateTime now = clock.now();
    // Rows already shown stay; a refresh empties the list first, so only new notifications are added.
    if (existing.size() > loaded.size())
    {
        for (NotificationItemWidget* row : existing)
        {
            // Taken out of the layout at once because rows() reads the layout, while deleteLater
            // leaves the widget alive for now.
            rowColumn->removeWidget(row);
            row->hide();
            row->deleteLater();
        }
    }
    // With 20 rows and 40 notifications this adds 20 to 39. After a refresh has emptied the list,
    // the old rows are removed above and nothing is added.
    for (size_t i = existing.size() > loaded.size() ? 0 : existing.size(); i < loaded.size(); ++i)
        rowColumn->addWidget(new NotificationItemWidget(loaded[i], now, rowArea));
}

std::vector<NotificationItemWidget*> NotificationsScreen::rows() const
{
    std::vector<NotificationItemWidget*> shown;
    const QLayout* rowColumn = rowArea->layout();
    for (int i = 0; i < rowColumn->count(); ++i)
        if (auto* row = qobject_cast<NotificationItemWidget*>(rowColumn->itemAt(i)->widget()))
            shown.push_back(row);
    return shown;
}

void NotificationsScreen::refresh()
{
    const bool isEmpty = loaded.empty();
    // While the list is empty, either the spinner or the spacer with the empty text shows,
    // depending on loading. Once there are rows, all three are hidden.
    indicator->setVisible(isEmpty && loading);
    spacer->setVisible(isEmpty && !loading);
    empty->setVisible(isEmpty && !loading);
    if (!LocalizationRefresh::available(this))
        return;
    frame->setTitle(localizations().notificationsTitle());
    empty->setText(localizations().noNotificationsTitle());
}

void NotificationsScreen::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (markedRead)
        return;
    // Set before the call is queued, so further paints do not queue it again.
    markedRead = true;
    // After the first frame, whether or not the first page has arrived.
    QPointer<UserModel> target(&user);
    // Queued, so the model changes only after this paint event has returned. The guarded pointer
    // covers a model destroyed in between.
    QMetaObject::invokeMethod(
        this,
        [target] {
            if (target)
                target->resetNotificationBubble();
        },
        Qt::QueuedConnection);
}
