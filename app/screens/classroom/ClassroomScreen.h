#pragma once

#include <QWidget>

class AddStudentWidget;
class ClassroomModel;
class PageScaffold;
class QGridLayout;
class StudentGridItemWidget;
class TeacherWidget;
class UserModel;

// The teacher's classroom: the teacher's header over a grid of student tiles, three to a row, ending in the
// add tile. The grid follows the classroom model.
class ClassroomScreen : public QWidget
{
    Q_OBJECT
public:
    static constexpr int columns = 3;
    static constexpr int tileHeight = 172;
    static constexpr int columnGap = 16;

    ClassroomScreen(ClassroomModel& classroom, UserModel& user, QWidget* parent = nullptr);

    PageScaffold* frame() const { return scaffold; }
    TeacherWidget* teacher() const { return header; }
    std::vector<StudentGridItemWidget*> tiles() const;
    AddStudentWidget* addTile() const { return add; }
    // The grid cell (row, column) of a tile.
    std::pair<int, int> cellOf(QWidget* tile) const;

private:
    void refresh();
    void openStudent(int index);
    void openAddStudent();

    ClassroomModel& classroom;
    PageScaffold* scaffold = nullptr;
    TeacherWidget* header = nullptr;
    QWidget* gridHolder = nullptr;
    QGridLayout* grid = nullptr;
    AddStudentWidget* add = nullptr;
};
