/*
 * Shows the tags of one type as chips that mirror a shared filter model. Taps do not alter the
 * chips here: they change the model, and its changed signal makes refresh build the whole set
 * anew. The model is held by reference, so it must outlive this widget.
 */
#include "TagsFilterWidget.h"

#include "ClassroomTile.h"
#include "KorvantaFilterChip.h"
#include "models/provider/SkillTagFilterModel.h"
#include "widgets/activity/ActivityText.h"
#include "widgets/elements/FlowLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TagsFilterWidget::TagsFilterWidget(SkillTagType type, SkillTagFilterModel& filter, QWidget* parent)
    : QWidget(parent), type(type), filter(filter), chipBox(new QWidget(this))
{
    setObjectName(type == SkillTagType::groove ? QStringLiteral("groovesFilter") : QStringLiteral("fillsFilter"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* heading = new QHBoxLayout;
    heading->addWidget(activityLabel(type == SkillTagType::groove ? QStringLiteral("Grooves") : QStringLiteral("Fills"),
        Theme::text(Theme::TextRole::titleMedium), this));
    heading->addStretch();
    auto* clear = new ClassroomTile(this, Qt::transparent);
    clear->setObjectName(QStringLiteral("clearAllButton"));
    auto* clearRow = new QHBoxLayout(clear);
    clearRow->setContentsMargins(4, 2, 0, 2);
    clearRow->addWidget(activityLabel(QStringLiteral("Clear All"), Theme::text(Theme::TextRole::bodyMedium).withColor(Theme::accentBlue), clear));
    clear->setOnTap([this] { clearAll(); });
    heading->addWidget(clear);
    column->addLayout(heading);
    // The layout attaches itself to chipBox, which is why no pointer is kept. It must be there
    // before the first refresh, which reaches it through chipBox->layout().
    new FlowLayout(10, 10, chipBox);
    column->addWidget(chipBox);
    connect(&filter, &SkillTagFilterModel::changed, this, &TagsFilterWidget::refresh);
    refresh();
}

void TagsFilterWidget::clearAll()
{
    filter.clearTags(type);
}

// Reads the chips back from the layout, so they come in the order shown, and chips already taken
// out by refresh are not among them.
std::vector<KorvantaFilterChip*> TagsFilterWidget::chips() const
{
    std::vector<KorvantaFilterChip*> shown;
    for (int i = 0; i < chipBox->layout()->count(); ++i)
        if (auto* chip = qobject_cast<KorvantaFilterChip*>(chipBox->layout()->itemAt(i)->widget()))
            shown.push_back(chip);
    return shown;
}

void TagsFilterWidget::refresh()
{
    QLayout* flow = chipBox->layout();
    while (QLayoutItem* item = flow->takeAt(0))
    {
        // Deleted later: the tap that changed the selection may still be running in one of these chips.
        if (QWidget* chip = item->widget())
        {
            // Deletion waits for the event loop, so without hiding, the old chip would stay
            // visible among the new ones until then.
            chip->hide();
            chip->deleteLater();
        }
        // takeAt hands over the layout item, and deleting that item does not delete its widget.
        delete item;
    }
    const std::vector<SkillTagFilterModel::SkillTag> selected = filter.selectedTagsWithType(type);
    for (const SkillTagFilterModel::SkillTag& tag : filter.tagsWithType(type))
    {
        // Tags are matched by id, not by pointer: with tags 1, 2 and 3 listed and 2 selected, only
        // the second chip is built as selected.
        const bool isSelected = std::any_of(selected.begin(), selected.end(), [&](const auto& chosen) { return chosen->id == tag->id; });
        flow->addWidget(new KorvantaFilterChip(isSelected, tag,
            [this](const KorvantaFilterChip::Tag& chip, bool select) { filter.updateSelection(chip, select); }, chipBox));
    }
}
