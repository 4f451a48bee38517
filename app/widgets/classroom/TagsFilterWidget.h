#pragma once

#include "models/responses/SkillTagResponse.h"

#include <QWidget>

class KorvantaFilterChip;
class SkillTagFilterModel;

// One group of the tag page (grooves or fills): "Clear All" and the group's tags as chips that select and
// deselect.
class TagsFilterWidget : public QWidget
{
    Q_OBJECT
public:
    TagsFilterWidget(SkillTagType type, SkillTagFilterModel& filter, QWidget* parent = nullptr);

    std::vector<KorvantaFilterChip*> chips() const;
    void clearAll();

private:
    void refresh();

    SkillTagType type;
    SkillTagFilterModel& filter;
    QWidget* chipBox;
};
