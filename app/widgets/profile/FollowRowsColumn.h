#pragma once

#include "models/classes/ProfileUser.h"

#include <QWidget>

#include <memory>
#include <vector>

class FollowItemWidget;
class FollowModel;
class QVBoxLayout;

// A column of follow rows, 16 points apart. Rows are kept while they show the same records in the same
// order, so a change of flags refreshes them in place and only a changed list builds new rows.
class FollowRowsColumn : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rowSpacing = 16;

    FollowRowsColumn(FollowModel& graph, bool requestRows, QWidget* parent = nullptr);

    void setProfiles(const std::vector<std::shared_ptr<ProfileUser>>& profiles);
    const std::vector<FollowItemWidget*>& rows() const { return items; }

private:
    FollowModel& graph;
    bool requestRows;
    QVBoxLayout* column;
    std::vector<std::shared_ptr<ProfileUser>> shown;
    std::vector<FollowItemWidget*> items;
};
