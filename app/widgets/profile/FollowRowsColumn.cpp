/*
 * Replaces all rows when the list of records differs from the one shown, and hides itself when
 * there are none.
 */
#include "FollowRowsColumn.h"

#include "FollowItemWidget.h"

#include <QVBoxLayout>

FollowRowsColumn::FollowRowsColumn(FollowModel& model, bool requests, QWidget* parent)
    : QWidget(parent), graph(model), requestRows(requests)
{
    column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(rowSpacing);
}

void FollowRowsColumn::setProfiles(const std::vector<std::shared_ptr<ProfileUser>>& profiles)
{
    // Shared pointers compare by address, so changed fields inside the same records do not count
    // as a change.
    if (profiles == shown)
        return;
    for (FollowItemWidget* row : items)
    {
        column->removeWidget(row);
        row->hide();
        // Deferred deletion keeps a row alive if this call was set off from within one of its own
        // handlers.
        row->deleteLater();
    }
    items.clear();
    shown = profiles;
    for (const auto& profile : shown)
    {
        auto* row = new FollowItemWidget(graph, profile, requestRows, this);
        column->addWidget(row);
        items.push_back(row);
    }
    setVisible(!items.empty());
}
