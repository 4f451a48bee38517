/*
 * Shows the graph's incoming requests, cut short until the button is pressed. refresh runs at
 * construction, on the graph's changed signal and on that press, and derives the rows, the button
 * and the heading anew from the graph's list and showAll. showAll is never set back, so the widget
 * stays expanded for its lifetime.
 */
#include "FollowRequestsListWidget.h"

#include "FollowListHeading.h"
#include "FollowRowsColumn.h"
#include "models/provider/FollowModel.h"
#include "utils/LocalizationRefresh.h"
#include "utils/styles/Theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FollowRequestsListWidget::FollowRequestsListWidget(FollowModel& model, QWidget* parent) : QWidget(parent), graph(model)
{
    setObjectName(QStringLiteral("followRequestsList"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 16);
    layout->setSpacing(FollowRowsColumn::rowSpacing);
    title = FollowListHeading::make(this);
    layout->addWidget(title);
    column = new FollowRowsColumn(graph, true, this);
    layout->addWidget(column);
    seeAll = new QPushButton(this);
    seeAll->setObjectName(QStringLiteral("seeAllRequests"));
    seeAll->setFlat(true);
    seeAll->setCursor(Qt::PointingHandCursor);
    seeAll->setFont(Theme::text(Theme::TextRole::bodyMedium).heavier().font());
    seeAll->setStyleSheet(QStringLiteral("QPushButton { color: #007FD5; border: none; background: transparent; padding: 0; text-align: left; }"));
    connect(seeAll, &QPushButton::clicked, this, [this] {
        showAll = true;
        refresh();
    });
    layout->addWidget(seeAll, 0, Qt::AlignLeft);
    connect(&graph, &FollowModel::changed, this, &FollowRequestsListWidget::refresh);
    LocalizationRefresh::install(this, [this] { refresh(); });
    refresh();
}

void FollowRequestsListWidget::refresh()
{
    // Dereferenced without a check, so the graph must have a requests list here, even if it is an
    // empty one.
    const ProfileList& requests = *graph.requests();
    const auto& loaded = requests.profiles;
    setVisible(!loaded.empty());
    // With 7 loaded and showAll unset, 5 rows are shown and the button appears; with 5 or fewer,
    // all are shown and it stays hidden.
    const size_t shown = showAll ? loaded.size() : std::min(loaded.size(), size_t(shownAtFirst));
    column->setProfiles({ loaded.begin(), loaded.begin() + std::ptrdiff_t(shown) });
    seeAll->setVisible(!showAll && loaded.size() > size_t(shownAtFirst));
    if (!LocalizationRefresh::available(this))
        return;
    const QString name = localizations().followRequestsTitle();
    // Counts what is loaded, not what is shown: 7 loaded with 5 rows visible reads "7+", or "7"
    // once the end is reached.
    const QString count = QString::number(loaded.size()) + (requests.reachedEnd ? QString() : QStringLiteral("+"));
    title->setText(requests.isLoading ? name : FollowListHeading::counted(name, count));
    seeAll->setText(localizations().seeAllTitle());
}
