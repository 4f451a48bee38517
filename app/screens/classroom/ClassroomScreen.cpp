/*
 * Lays out the teacher header above a scrolling grid and rebuilds that grid whenever the classroom
 * model signals a change. The constructor connects refresh() and calls it once for the present
 * state; refresh() discards the old tiles, makes one per enrollment and ends with the add tile. A
 * tile's tap handler carries the student's index, which openStudent() looks up in the model at the
 * time of the tap. Pointers from tiles() or addTile() therefore last only until the next refresh.
 */
#include "ClassroomScreen.h"

#include "AddStudentScreen.h"
#include "StudentScreen.h"
#include "models/provider/ClassroomModel.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/PageScaffold.h"
#include "widgets/account/AccountForm.h"
#include "widgets/classroom/AddStudentWidget.h"
#include "widgets/classroom/StudentGridItemWidget.h"
#include "widgets/classroom/TeacherWidget.h"

#include <QGridLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

ClassroomScreen::ClassroomScreen(ClassroomModel& classroom, UserModel& user, QWidget* parent)
    : QWidget(parent), classroom(classroom)
{
    setObjectName(QStringLiteral("classroomScreen"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(32);
    header = new TeacherWidget(user, body);
    column->addWidget(header);

    gridHolder = new QWidget;
    gridHolder->setAttribute(Qt::WA_TranslucentBackground);
    auto* holderLayout = new QVBoxLayout(gridHolder);
    holderLayout->setContentsMargins(16, 0, 16, 16);
    grid = new QGridLayout;
    grid->setHorizontalSpacing(columnGap);
    grid->setVerticalSpacing(0);
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(c, 1);
    holderLayout->addLayout(grid);
    holderLayout->addStretch();
    auto* scroll = new QScrollArea;
    AccountForm::makeScrolling(scroll);
    scroll->setWidget(gridHolder);
    // QScrollArea::setWidget() turns this fill on, so it has to be switched off after that call,
    // or the holder would paint over what lies behind it.
    gridHolder->setAutoFillBackground(false);
    column->addWidget(scroll, 1);

    PageScaffold::Options options;
    options.title = QStringLiteral("Classroom");
    options.child = body;
    scaffold = new PageScaffold(std::move(options), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);

    connect(&classroom, &ClassroomModel::changed, this, &ClassroomScreen::refresh);
    refresh();
}

// Follows the order of insertion into the grid, which is the enrollment order; the cast leaves out
// items of another type.
std::vector<StudentGridItemWidget*> ClassroomScreen::tiles() const
{
    std::vector<StudentGridItemWidget*> shown;
    for (int i = 0; i < grid->count(); ++i)
        if (auto* tile = qobject_cast<StudentGridItemWidget*>(grid->itemAt(i)->widget()))
            shown.push_back(tile);
    return shown;
}

// A widget that is not in the grid gives (-1, -1).
std::pair<int, int> ClassroomScreen::cellOf(QWidget* tile) const
{
    int row = -1, col = -1, rowSpan = 0, colSpan = 0;
    const int index = grid->indexOf(tile);
    if (index >= 0)
        grid->getItemPosition(index, &row, &col, &rowSpan, &colSpan);
    return { row, col };
}

void ClassroomScreen::refresh()
{
    // Deleting a layout item does not delete the widget it holds, so both are deleted; takeAt()
    // has passed the item's ownership to this loop.
    while (QLayoutItem* item = grid->takeAt(0))
    {
        delete item->widget();
        delete item;
    }
    const auto& enrollments = classroom.enrollments();
    const int count = static_cast<int>(enrollments.size());
    for (int i = 0; i < count; ++i)
    {
        auto* tile = new StudentGridItemWidget(enrollments[i], i, [this, i] { openStudent(i); }, gridHolder);
        tile->setFixedHeight(tileHeight);
        grid->addWidget(tile, i / columns, i % columns);
    }
    add = new AddStudentWidget([this] { openAddStudent(); }, gridHolder);
    add->setFixedHeight(tileHeight);
    // The add tile takes the cell after the last student: with 7 students it lands in row 2,
    // column 1, with 6 it starts row 2, and with none it sits at (0, 0).
    grid->addWidget(add, count / columns, count % columns);
}

void ClassroomScreen::openStudent(int index)
{
    const auto& enrollments = classroom.enrollments();
    if (index < 0 || index >= static_cast<int>(enrollments.size()))
        return;
    TambrixNavigator::push(this, new StudentScreen(enrollments[index], StudentGridItemWidget::heroTag(index), classroom));
}

void ClassroomScreen::openAddStudent()
{
    TambrixNavigator::push(this, new AddStudentScreen(classroom));
}
