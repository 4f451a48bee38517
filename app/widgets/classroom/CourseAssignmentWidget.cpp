/*
 * Shows one course as a header that unfolds into its chapters. The widget is built empty, and
 * setCourse() fills it and can be called again with new data. It replaces the chapter widgets only
 * when the list of chapter ids differs, so a repeated call with the same chapters keeps the ones
 * that are open. The header's blue square is recomputed on each setCourse() and on each change of
 * the homework model.
 */
#include "CourseAssignmentWidget.h"

#include "ChapterAssignmentWidget.h"
#include "ClassroomTile.h"
#include "DisclosureArrow.h"
#include "models/provider/HomeworkModel.h"
#include "widgets/activity/ActivityText.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

CourseAssignmentWidget::CourseAssignmentWidget(HomeworkModel& homework, SkillTagFilterModel& filter, QWidget* parent)
    : QWidget(parent), homework(homework), filter(filter)
{
    setObjectName(QStringLiteral("courseAssignment"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* header = new ClassroomTile(this, Qt::transparent);
    header->setObjectName(QStringLiteral("courseAssignmentHeader"));
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(0, 8, 4, 8);
    line->setSpacing(8);
    name = activityLabel({}, Theme::text(Theme::TextRole::titleMedium), header);
    line->addWidget(name);
    auto* square = new QFrame(header);
    square->setFixedSize(12, 12);
    square->setStyleSheet(QStringLiteral("background: %1; border: none; border-radius: 2px;").arg(Theme::accentBlue.name()));
    mark = square;
    line->addWidget(mark);
    line->addStretch();
    arrow = new DisclosureArrow(false, header);
    line->addWidget(arrow);
    header->setOnTap([this] { toggle(); });
    column->addWidget(header);
    chapterBox = new QWidget(this);
    chapterColumn = new QVBoxLayout(chapterBox);
    chapterColumn->setContentsMargins(0, 0, 0, 8);
    chapterColumn->setSpacing(8);
    chapterBox->hide();
    column->addWidget(chapterBox);
    connect(&homework, &HomeworkModel::changed, this, &CourseAssignmentWidget::refreshMark);
}

void CourseAssignmentWidget::setCourse(const CourseAssignmentResponse& course)
{
    const QString newKey = keyOf(course);
    // The key is still null before the first course, so that call does not collapse anything.
    // Later, going from a course "Rock" of level 2 to one of level 3 changes the key from "Rock2"
    // to "Rock3" and folds the chapters away.
    if (newKey != key && !key.isNull())
    {
        collapsed = true;
        arrow->setOpen(false);
        chapterBox->hide();
    }
    key = newKey;
    shown = course;
    // Sorts this widget's own copy by level; chapters of equal level keep the order they came in.
    std::stable_sort(shown.chapters.begin(), shown.chapters.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
    name->setText(shown.name);

    std::vector<qint64> ids;
    for (const ChapterAssignmentResponse& chapter : shown.chapters)
        ids.push_back(chapter.chapterId);
    // The ids are compared in sorted order, so a changed order also rebuilds the list. If 7, 8 is
    // followed by 7, 8 again, the existing widgets stay; 8, 7 or 7, 8, 9 replaces all of them.
    if (ids != chapterIds || chapterColumn->count() == 0)
    {
        chapterIds = ids;
        // Deleting the old widgets at once also removes them from chapterBox, so chapters() cannot
        // return them afterwards.
        while (QLayoutItem* item = chapterColumn->takeAt(0))
        {
            delete item->widget();
            delete item;
        }
        for (const ChapterAssignmentResponse& chapter : shown.chapters)
            chapterColumn->addWidget(new ChapterAssignmentWidget(shown.name, chapter, homework, filter, chapterBox));
    }
    refreshMark();
}

void CourseAssignmentWidget::toggle()
{
    collapsed = !collapsed;
    arrow->setOpen(!collapsed);
    chapterBox->setVisible(!collapsed);
}

std::vector<ChapterAssignmentWidget*> CourseAssignmentWidget::chapters() const
{
    // Only direct children are wanted: these are the chapter widgets placed in chapterBox, not
    // anything nested inside them.
    const QList<ChapterAssignmentWidget*> found = chapterBox->findChildren<ChapterAssignmentWidget*>(Qt::FindDirectChildrenOnly);
    return { found.begin(), found.end() };
}

bool CourseAssignmentWidget::isMarked() const
{
    const auto& assigned = homework.assignedPartIds();
    // Until the model has a list of assigned ids, no course is marked.
    if (!assigned)
        return false;
    for (const ChapterAssignmentResponse& chapter : shown.chapters)
        for (const std::optional<qint64>& id : { chapter.basicId, chapter.moderateId, chapter.challengingId })
            if (id && std::find(assigned->begin(), assigned->end(), *id) != assigned->end())
                return true;
    return false;
}

void CourseAssignmentWidget::refreshMark()
{
    mark->setVisible(isMarked());
}
