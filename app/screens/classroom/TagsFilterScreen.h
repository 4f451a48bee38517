#pragma once

#include <QWidget>

class SkillTagFilterModel;
class TagsFilterWidget;

// The picker's tag page: the grooves and the fills to filter the courses by. It closes with its close item.
class TagsFilterScreen : public QWidget
{
    Q_OBJECT
public:
    explicit TagsFilterScreen(SkillTagFilterModel& filter, QWidget* parent = nullptr);

    TagsFilterWidget* grooves() const { return grooveGroup; }
    TagsFilterWidget* fills() const { return fillGroup; }

private:
    TagsFilterWidget* grooveGroup;
    TagsFilterWidget* fillGroup;
};
