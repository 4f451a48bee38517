/*
 * Shows one level of a chapter as a check box row with a flow of skill tag chips below it. A tap
 * only asks the homework model to toggle the part; the check box image is redrawn when the model
 * signals a change, and the chips are rebuilt in the same way when the tag filter signals one.
 * Which part id and tags apply is picked from the chapter by the level given at construction.
 */
#include "ChapterPartAssignmentWidget.h"

#include "KorvantaFilterChip.h"
#include "models/provider/HomeworkModel.h"
#include "models/provider/SkillTagFilterModel.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "widgets/activity/ActivityText.h"
#include "widgets/classroom/ClassroomTile.h"
#include "widgets/dialogs/ConfirmationDialog.h"
#include "widgets/dialogs/ConfirmationDialogs.h"
#include "widgets/elements/FlowLayout.h"
#include "widgets/elements/ImageButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

ChapterPartAssignmentWidget::ChapterPartAssignmentWidget(QString courseName, ChapterAssignmentResponse chapter, ChapterLevel level,
                                                         HomeworkModel& homework, SkillTagFilterModel& filter, QWidget* parent)
    : QWidget(parent), courseName(std::move(courseName)), chapter(std::move(chapter)), level(level), homework(homework), filter(filter)
{
    setObjectName(QStringLiteral("chapterPartAssignment"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // A level the chapter lacks stays an empty hidden widget. check and chips remain null and
    // nothing is connected, which is why the refresh methods and chipNames() test for null.
    if (!partId())
    {
        hide();
        return;
    }
    auto* row = new ClassroomTile(this, Qt::transparent);
    row->setObjectName(QStringLiteral("chapterPartRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(8);
    // The unchecked image is only a starting value; refreshCheck() at the end of the constructor
    // sets the one that matches the model.
    check = new ImageButton(uncheckedAsset, QSize(22, 22), row);
    check->setObjectName(QStringLiteral("chapterPartCheck"));
    connect(check, &ImageButton::clicked, this, &ChapterPartAssignmentWidget::toggle);
    line->addWidget(check);
    line->addWidget(activityLabel(chapterLevelText(level), Theme::text(Theme::TextRole::titleSmall).withColor(Theme::accentBlue), row));
    line->addStretch();
    row->setOnTap([this] { toggle(); });
    column->addWidget(row);
    chips = new QWidget(this);
    // Given chips as its parent, the layout installs itself there, and refreshChips() fetches it
    // again through chips->layout().
    new FlowLayout(10, 10, chips);
    column->addWidget(chips);

    connect(&homework, &HomeworkModel::changed, this, &ChapterPartAssignmentWidget::refreshCheck);
    connect(&filter, &SkillTagFilterModel::changed, this, &ChapterPartAssignmentWidget::refreshChips);
    refreshCheck();
    refreshChips();
}

std::optional<qint64> ChapterPartAssignmentWidget::partId() const
{
    switch (level)
    {
    case ChapterLevel::basic: return chapter.basicId;
    case ChapterLevel::moderate: return chapter.moderateId;
    case ChapterLevel::challenging: return chapter.challengingId;
    }
    return std::nullopt;
}

// Returns a reference into this widget's own copy of the chapter, so it is valid only as long as
// the widget lives.
const std::vector<qint64>& ChapterPartAssignmentWidget::levelTags() const
{
    switch (level)
    {
    case ChapterLevel::basic: return chapter.basicTags;
    case ChapterLevel::moderate: return chapter.moderateTags;
    case ChapterLevel::challenging: break;
    }
    return chapter.challengingTags;
}

bool ChapterPartAssignmentWidget::isChecked() const
{
    const auto& assigned = homework.assignedPartIds();
    const std::optional<qint64> id = partId();
    // False also when the level has no part or the model has no list of assigned ids yet.
    return id && assigned && std::find(assigned->begin(), assigned->end(), *id) != assigned->end();
}

void ChapterPartAssignmentWidget::toggle()
{
    const std::optional<qint64> id = partId();
    if (!id)
        return;
    HomeworkAssignmentResponse part { .chapterPartId = *id, .courseId = chapter.courseId, .chapterId = chapter.chapterId,
        .songTitle = chapter.songTitle, .courseName = courseName, .chapterLevel = chapter.level, .difficulty = chapterLevelText(level) };
    // A false result means the part was not taken on, and the limit dialog is shown. The check box
    // is not touched here, because refreshCheck() runs on the model's changed signal.
    if (!homework.toggleAssignmentToActiveHomework(part))
        DismissibleDialogRoute::show(this, ConfirmationDialogs::assignmentLimitDialog(AppLocalization::instance()));
}

void ChapterPartAssignmentWidget::refreshCheck()
{
    if (check != nullptr)
        check->setAssetPath(isChecked() ? checkedAsset : uncheckedAsset);
}

void ChapterPartAssignmentWidget::refreshChips()
{
    if (chips == nullptr)
        return;
    QLayout* flow = chips->layout();
    // takeAt() hands over the layout item, and deleting the item does not delete its widget, so
    // both have to be deleted.
    while (QLayoutItem* item = flow->takeAt(0))
    {
        delete item->widget();
        delete item;
    }
    if (!filter.allTags())
        return;
    const std::vector<qint64>& tags = levelTags();
    const auto& selection = filter.selectedTags();
    // Walking the filter's list rather than the level's gives the chips the filter's order. With
    // level tags 4 and 9 and a filter list of 9, 2, 4, the chips are 9 and then 4. Tags the filter
    // does not know get no chip.
    for (const SkillTagFilterModel::SkillTag& tag : *filter.allTags())
    {
        if (std::find(tags.begin(), tags.end(), tag->id) == tags.end())
            continue;
        const bool selected = std::find(selection.begin(), selection.end(), tag) != selection.end();
        flow->addWidget(new KorvantaFilterChip(selected, tag, {}, chips));
    }
    // An empty chip area is hidden so that the column leaves no spacing for it.
    chips->setVisible(flow->count() > 0);
}

QStringList ChapterPartAssignmentWidget::chipNames() const
{
    QStringList names;
    // findChildren() sees just the current chips, since refreshChips() deletes the old ones at
    // once.
    if (chips != nullptr)
        for (const KorvantaFilterChip* chip : chips->findChildren<KorvantaFilterChip*>())
            names.push_back(chip->tag()->name);
    return names;
}
