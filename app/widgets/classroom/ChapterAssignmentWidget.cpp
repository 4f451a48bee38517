/*
 * Shows one chapter as a tappable row that unfolds into one widget per level. The constructor
 * builds both halves and keeps only the levels that have a part id, and toggle() then does no more
 * than show or hide them. The row's mark follows the homework model: every changed signal leads to
 * refreshMark(), which compares the chapter's part ids with the assigned ones.
 */
#include "ChapterAssignmentWidget.h"

#include "ChapterPartAssignmentWidget.h"
#include "ClassroomTile.h"
#include "DisclosureArrow.h"
#include "HomeworkAssignmentWidget.h"
#include "models/provider/HomeworkModel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

ChapterAssignmentWidget::ChapterAssignmentWidget(QString courseName, ChapterAssignmentResponse chapter, HomeworkModel& homework,
                                                 SkillTagFilterModel& filter, QWidget* parent)
    : QWidget(parent), chapter(std::move(chapter)), homework(homework)
{
    setObjectName(QStringLiteral("chapterAssignment"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* button = new ClassroomTile(this);
    auto* line = new QHBoxLayout(button);
    line->setContentsMargins(10, 8, 12, 8);
    // The member is read through this-> because the parameter of the same name was already moved
    // from in the initializer list.
    header = new HomeworkAssignmentWidget(this->chapter.coverArt(), this->chapter.songTitle,
        courseName + QStringLiteral(" - Ch. ") + QString::number(this->chapter.level), false, button);
    // Lets presses on the row fall through to the tile around it, whose tap action does the
    // toggling.
    header->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(header, 1);
    arrow = new DisclosureArrow(false, button);
    line->addWidget(arrow);
    button->setOnTap([this] { toggle(); });
    column->addWidget(button);

    levels = new QWidget(this);
    auto* levelColumn = new QVBoxLayout(levels);
    levelColumn->setContentsMargins(16, 0, 0, 4);
    levelColumn->setSpacing(6);
    for (ChapterLevel level : { ChapterLevel::basic, ChapterLevel::moderate, ChapterLevel::challenging })
    {
        auto* part = new ChapterPartAssignmentWidget(courseName, this->chapter, level, homework, filter, levels);
        // A level without a part id has built no row and made no connections, so it can be deleted
        // straight away. A chapter with only basicId and challengingId ends up with two widgets
        // here.
        if (part->partId())
            levelColumn->addWidget(part);
        else
            delete part;
    }
    levels->hide();
    column->addWidget(levels);
    connect(&homework, &HomeworkModel::changed, this, &ChapterAssignmentWidget::refreshMark);
    refreshMark();
}

void ChapterAssignmentWidget::toggle()
{
    collapsed = !collapsed;
    arrow->setOpen(!collapsed);
    levels->setVisible(!collapsed);
}

std::vector<ChapterPartAssignmentWidget*> ChapterAssignmentWidget::parts() const
{
    const QList<ChapterPartAssignmentWidget*> found = levels->findChildren<ChapterPartAssignmentWidget*>();
    return { found.begin(), found.end() };
}

void ChapterAssignmentWidget::refreshMark()
{
    const auto& assigned = homework.assignedPartIds();
    bool marked = false;
    // Without a list of assigned parts the mark is cleared. With ids 11, none and 13 and an
    // assigned list of 13, the third test sets it.
    if (assigned)
        for (const std::optional<qint64>& id : { chapter.basicId, chapter.moderateId, chapter.challengingId })
            marked = marked || (id && std::find(assigned->begin(), assigned->end(), *id) != assigned->end());
    header->setMarked(marked);
}
