#pragma once

#include "models/enums/HomeworkListType.h"
#include "models/responses/HomeworkAssignmentResponse.h"

#include <QCoroTask>
#include <QWidget>

#include <map>
#include <optional>

class HomeworkModel;
class HomeworkWidget;
class ImageButton;
class NoHomeworkWidget;
class PageScaffold;
class QVBoxLayout;
class TambrixSegmentedControl;

// The homework of one student: the active homework on the first segment, the archived ones (newest first)
// on the second. A teacher (an enrolment id given) adds homework, edits the note and the parts; a student
// reads, replies and plays. Everything comes from the homework model, which the page's opener fetches.
class HomeworkScreen : public QWidget
{
    Q_OBJECT
public:
    static inline const QString addAsset = QStringLiteral("assets/images/learn/add-homework.png");

    HomeworkScreen(HomeworkModel& model, std::optional<QString> enrollmentId, QWidget* parent = nullptr);

    HomeworkListType segment() const { return selected; }
    void selectSegment(HomeworkListType type);
    // The top-bar button and "Add Homework".
    QCoro::Task<> addPressed();

    PageScaffold* frame() const { return scaffold; }
    ImageButton* addButton() const { return add; }
    TambrixSegmentedControl* segments() const { return control; }
    std::vector<HomeworkWidget*> cards() const;
    NoHomeworkWidget* emptyCard() const { return empty; }

private:
    bool teacherView() const { return enrollment.has_value(); }
    void refresh();
    void play(const HomeworkAssignmentResponse& assignment);
    void openAssignmentPicker();

    HomeworkModel& model;
    std::optional<QString> enrollment;
    HomeworkListType selected = HomeworkListType::active;
    PageScaffold* scaffold = nullptr;
    ImageButton* add = nullptr;
    TambrixSegmentedControl* control = nullptr;
    QWidget* listBody = nullptr;
    QVBoxLayout* list = nullptr;
    std::map<qint64, HomeworkWidget*> shown;
    NoHomeworkWidget* empty = nullptr;
};
