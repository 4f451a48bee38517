/*
 * Lays a fixed heading above a scrolling column with the invitation and the result list, and
 * drives the model's searches. The constructor starts the first search, the end of the list asks
 * for another page and a pull refreshes the profiles. Results are not handled here: the list
 * widget redraws when the model signals a change. The requests' callbacks refer to the model and
 * not to this widget, so the model has to outlive them.
 */
#include "SearchFollowersWidget.h"

#include "ProfileScrollList.h"
#include "SearchListWidget.h"
#include "models/provider/FollowModel.h"
#include "screens/profile/ProfileScreenHooks.h"
#include "utils/QuietRequest.h"
#include "utils/LocalizationRefresh.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixButton.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

SearchFollowersWidget::SearchFollowersWidget(FollowModel& model, QWidget* parent) : QWidget(parent), graph(model)
{
    setObjectName(QStringLiteral("searchFollowers"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    title = new QLabel(this);
    title->setObjectName(QStringLiteral("connectAndInvite"));
    title->setFont(Theme::text(Theme::TextRole::titleMedium).font());
    title->setContentsMargins(16, 16, 16, 0);
    layout->addWidget(title);

    // Guards the refresh action, which reads the widget only when it starts; after that it needs
    // just the model.
    QPointer<SearchFollowersWidget> self(this);
    scroll = new ProfileScrollList(
        [self]() -> QCoro::Task<> {
            if (!self)
                co_return;
            FollowModel& graph = self->graph;
            std::function<void()> notify = [&graph] { graph.notify(); };
            QCoro::Task<> refresh = ProfileList::refreshProfiles(graph.searchList(), std::move(notify));
            // Nothing of the widget is touched from here on, so it may be destroyed while the
            // refresh is running.
            co_await quietly(std::move(refresh), "The search");
        },
        [this] { loadMore(); }, this);
    text = new QLabel;
    text->setWordWrap(true);
    text->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
    scroll->column()->addWidget(text);
    scroll->column()->addSpacing(16);
    invite = new TambrixButton({ .style = TambrixButtonStyle::secondary, .size = TambrixButtonSize::regular,
                                   .onPressed = [this] { ProfileScreenHooks::shared().openInvite(this); } });
    invite->setObjectName(QStringLiteral("inviteButton"));
    scroll->column()->addWidget(invite);
    scroll->column()->addSpacing(24);
    list = new SearchListWidget(graph);
    scroll->column()->addWidget(list);
    layout->addWidget(scroll, 1);
    scroll->scrollArea()->viewport()->installEventFilter(this);

    // Installed once the heading, the description and the button exist, because refresh writes to
    // all three.
    LocalizationRefresh::install(this, [this] { refresh(); });
    QCoro::Task<> first = graph.searchProfiles();
    quietly(std::move(first), "The search");
}

void SearchFollowersWidget::refresh()
{
    if (!LocalizationRefresh::available(this))
        return;
    title->setText(localizations().connectAndInviteTitle());
    text->setText(localizations().connectAndInviteDescription());
    invite->setTitle(localizations().inviteTitle());
}

// Does nothing without a query, while a page is loading or after the last page. The list reports
// its end repeatedly, also when it is too short to scroll, so these tests keep it from asking for
// the same page twice.
void SearchFollowersWidget::loadMore()
{
    const std::shared_ptr<ProfileList>& search = graph.searchList();
    if (!search->argument || search->argument->isEmpty() || search->isLoading || search->reachedEnd)
        return;
    FollowModel& model = graph;
    std::function<void()> notify = [&model] { model.notify(); };
    QCoro::Task<> page = ProfileList::fetchData(search, std::move(notify));
    quietly(std::move(page), "The search");
}

// Focus is cleared only when it lies outside this view, as with a search field above it; a focused
// widget inside keeps it.
bool SearchFollowersWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A drag on the list puts the keyboard away.
    if (event->type() == QEvent::MouseMove && QApplication::focusWidget() != nullptr && isAncestorOf(QApplication::focusWidget()) == false)
        QApplication::focusWidget()->clearFocus();
    // The event is passed on, so the list still scrolls with the same drag.
    return QWidget::eventFilter(watched, event);
}
