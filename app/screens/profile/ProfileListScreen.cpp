/*
 * Shows one of the follow model's profile lists and keeps the view in step with it. The screen
 * holds the same list object as the model, so a load reports back through the model's notify and
 * changed signal, which runs refresh(). That method picks which of three stacked areas is visible:
 * spinner, rows or empty text. Pulling, scrolling to the end and opening the screen are the three
 * ways a load starts.
 */
#include "ProfileListScreen.h"

#include "models/provider/FollowModel.h"
#include "models/provider/Providers.h"
#include "screens/account/SettingsHooks.h"
#include "utils/LocalizationRefresh.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/elements/TambrixProgressIndicator.h"
#include "widgets/profile/FollowRowsColumn.h"
#include "widgets/profile/ProfileScrollList.h"

#include <QDebug>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

ProfileListScreen::ProfileListScreen(FollowModel& model, ProfileListType type, QWidget* parent)
    : QWidget(parent), graph(model), kind(type), profiles(model.list(type))
{
    setObjectName(QStringLiteral("profileListScreen"));
    auto* body = new QWidget;
    auto* stack = new QVBoxLayout(body);
    stack->setContentsMargins(0, 0, 0, 0);

    loading = new TambrixProgressIndicator(24, TambrixProgressIndicator::Brightness::dark, std::nullopt, body);
    stack->addWidget(loading, 1, Qt::AlignCenter);

    // Loads can finish after the screen is closed, so their callbacks check this guarded pointer
    // before touching the model through the screen.
    QPointer<ProfileListScreen> self(this);
    scroll = new ProfileScrollList(
        [self]() -> QCoro::Task<> {
            if (!self)
                co_return;
            std::function<void()> notify = [self] {
                if (self)
                    self->graph.notify();
            };
            // The local copy keeps the list alive for the whole refresh, even if the screen goes
            // away meanwhile.
            std::shared_ptr<ProfileList> list = self->profiles;
            try
            {
                co_await ProfileList::refreshProfiles(std::move(list), std::move(notify));
            }
            catch (const std::exception& error)
            {
                qDebug() << "The list did not refresh:" << error.what();
            }
        },
        [this] { loadMore(); }, body);
    column = new FollowRowsColumn(graph, false);
    scroll->column()->addWidget(column);
    stack->addWidget(scroll, 1);

    emptyArea = new QWidget(body);
    auto* emptyColumn = new QVBoxLayout(emptyArea);
    emptyColumn->setContentsMargins(16, 16, 16, 16);
    empty = new QLabel(emptyArea);
    empty->setObjectName(QStringLiteral("profileListEmpty"));
    empty->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    empty->setWordWrap(true);
    empty->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
    emptyColumn->addWidget(empty);
    emptyColumn->addStretch(1);
    stack->addWidget(emptyArea, 1);

    frame = new PageScaffold({ .heroTag = QStringLiteral("profile"), .child = body }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    // Connected before loadProfiles() below, so a change it reports at once already reaches
    // refresh().
    connect(&graph, &FollowModel::changed, this, &ProfileListScreen::refresh);
    LocalizationRefresh::install(this, [this] { refresh(); });

    profiles->clear();
    graph.loadProfiles(kind);
    refresh();
}

void ProfileListScreen::loadMore()
{
    // An empty list has no next page to ask for; its first page comes from the constructor's
    // loadProfiles().
    if (profiles->isLoading || profiles->reachedEnd || profiles->profiles.empty())
        return;
    QPointer<ProfileListScreen> self(this);
    // List and page are parameters, not captures: the coroutine frame keeps its parameters, while
    // this temporary closure and its captures are gone once the statement ends.
    [](std::shared_ptr<ProfileList> list, QPointer<ProfileListScreen> page) -> QCoro::Task<> {
        std::function<void()> notify = [page] {
            if (page)
                page->graph.notify();
        };
        try
        {
            co_await ProfileList::fetchData(std::move(list), std::move(notify));
        }
        catch (const std::exception& error)
        {
            qDebug() << "The next page did not load:" << error.what();
        }
    }(profiles, self);
    // Picks up a loading state that fetchData() set before it first suspended.
    refresh();
}

void ProfileListScreen::refresh()
{
    const bool busy = profiles->isLoading;
    const bool hasRows = !profiles->profiles.empty();
    loading->setVisible(busy);
    scroll->setVisible(!busy && hasRows);
    emptyArea->setVisible(!busy && !hasRows);
    // Rows stay untouched during a load and are replaced once it is over.
    if (!busy)
        column->setProfiles(profiles->profiles);
    if (!LocalizationRefresh::available(this))
        return;
    frame->setTitle(ProfileListContent::title(kind, localizations()));
    empty->setText(ProfileListContent::emptyText(kind, localizations()));
}
