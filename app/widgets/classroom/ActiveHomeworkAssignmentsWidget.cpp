/*
 * The rows are thrown away and built again from the model at each refresh(), and the buttons list
 * is kept in step with them. The widget does not listen to the model, so changes there, including
 * a removal made through its own button, show only after the next refresh().
 */
#include "ActiveHomeworkAssignmentsWidget.h"

#include "ClassroomTile.h"
#include "HomeworkAssignmentWidget.h"
#include "models/provider/HomeworkModel.h"
#include "widgets/elements/ImageButton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

ActiveHomeworkAssignmentsWidget::ActiveHomeworkAssignmentsWidget(qint64 homeworkId, bool teacherView, HomeworkModel& model,
                                                                 std::function<void(const HomeworkAssignmentResponse&)> onPlay, QWidget* parent)
    : QWidget(parent), homeworkId(homeworkId), teacherView(teacherView), model(model), onPlay(std::move(onPlay)), column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("activeHomeworkAssignments"));
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    refresh();
}

QStringList ActiveHomeworkAssignmentsWidget::subtitles() const
{
    QStringList shown;
    // The search is recursive, which it must be: each assignment widget sits inside a tile, not
    // directly under this widget. It relies on refresh() deleting old rows at once, as rows merely
    // queued for deletion would still be listed.
    for (const HomeworkAssignmentWidget* row : findChildren<HomeworkAssignmentWidget*>())
        shown.push_back(row->subtitle());
    return shown;
}

void ActiveHomeworkAssignmentsWidget::refresh()
{
    // Taking an item out of the layout does not delete its widget, so both are deleted.
    while (QLayoutItem* item = column->takeAt(0))
    {
        delete item->widget();
        delete item;
    }
    // These pointers belonged to the deleted rows.
    buttons.clear();
    HomeworkModel::Homework homework;
    if (model.homeworkList())
        for (const HomeworkModel::Homework& entry : *model.homeworkList())
            if (entry->id == homeworkId)
                homework = entry;
    // With no list loaded or no matching id, the widget stays empty and rowCount() is 0.
    if (!homework)
        return;
    for (const HomeworkAssignmentResponse& part : homework->assignments)
    {
        auto* row = new ClassroomTile(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(10, 8, 12, 8);
        line->setSpacing(8);
        // The second line reads, for example, "Basics Ch.3 - Easy" for course Basics, chapter
        // level 3 and difficulty Easy.
        line->addWidget(new HomeworkAssignmentWidget(part.coverArt(), part.songTitle,
                            part.courseName + QStringLiteral(" Ch.") + QString::number(part.chapterLevel) + QStringLiteral(" - ") + part.difficulty,
                            false, row),
            1);
        ImageButton* button = nullptr;
        if (homework->active)
        {
            const bool remove = teacherView;
            button = new ImageButton(remove ? removeAsset : playAsset, remove ? QSize(19, 19) : QSize(20, 20), row);
            button->setObjectName(remove ? QStringLiteral("removeAssignmentButton") : QStringLiteral("playAssignmentButton"));
            // The part is captured by copy, because the loop's reference must not be used after
            // this function returns.
            connect(button, &ImageButton::clicked, this, [this, part, remove] {
                if (remove)
                    model.toggleAssignmentToActiveHomework(part);
                else if (onPlay)
                    onPlay(part);
            });
            line->addWidget(button);
        }
        // A null is stored for a row without a button, so that index i here is always row i and
        // rowCount() counts archived rows too.
        buttons.push_back(button);
        column->addWidget(row);
    }
}
