/*
 * Shows one side of the graph's lists for one user. On the graph's changed signal refresh looks
 * the list up again by side and user, passes its profiles to the rows column and sets the heading,
 * so no list pointer is kept between refreshes.
 */
#include "FollowListWidget.h"

#include "FollowListHeading.h"
#include "FollowRowsColumn.h"
#include "models/provider/FollowModel.h"
#include "utils/LocalizationRefresh.h"

#include <QLabel>
#include <QVBoxLayout>

FollowListWidget::FollowListWidget(FollowModel& model, bool following, std::optional<QString> user, QWidget* parent)
    : QWidget(parent), graph(model), isFollowing(following), userId(std::move(user))
{
    setObjectName(following ? QStringLiteral("followingList") : QStringLiteral("followersList"));
    auto* column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(FollowRowsColumn::rowSpacing);
    title = FollowListHeading::make(this);
    column_->addWidget(title);
    column = new FollowRowsColumn(graph, false, this);
    column_->addWidget(column);
    connect(&graph, &FollowModel::changed, this, &FollowListWidget::refresh);
    LocalizationRefresh::install(this, [this] { refresh(); });
    refresh();
}

void FollowListWidget::refresh()
{
    const std::shared_ptr<ProfileList> list = graph.getList(isFollowing, userId);
    // A null list gives no rows. Rows are set before the localization check, so they do not wait
    // for the texts.
    column->setProfiles(list ? list->profiles : std::vector<std::shared_ptr<ProfileUser>> {});
    if (!LocalizationRefresh::available(this))
        return;
    const QString name = isFollowing ? localizations().followingTitle() : localizations().followersTitle();
    // The test asks whether a total is set, not whether it is above zero, so a total of 0 still
    // reads " (0)".
    title->setText(list && list->total ? FollowListHeading::counted(name, QString::number(*list->total)) : name);
}
