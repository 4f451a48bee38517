#pragma once

#include "models/responses/DetailedStudentEnrollmentResponse.h"
#include "models/responses/ShortStudentEnrollmentResponse.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class ClassroomModel;
class QVBoxLayout;
class StudentActivityWidget;
class StudentHomeworkWidget;
class StudentLockedWidget;
class StudentProfileActionWidget;
class StudentProfileWidget;

// One student of the teacher's classroom: the header, "View Profile" and the remove button, and, once the
// detail shows the student has accepted, the activity and homework tiles (else the locked card).
class StudentScreen : public QWidget
{
    Q_OBJECT
public:
    StudentScreen(ShortStudentEnrollmentResponse enrollment, QString heroTag, ClassroomModel& classroom, QWidget* parent = nullptr);

    const std::optional<DetailedStudentEnrollmentResponse>& detail() const { return loaded; }
    // Accepted once the loaded detail has an enrolment date.
    bool isAccepted() const { return loaded && loaded->enrollmentDate.has_value(); }

    StudentProfileWidget* profile() const { return header; }
    StudentProfileActionWidget* actions() const { return actionRow; }
    StudentActivityWidget* activityTile() const { return activity; }
    StudentHomeworkWidget* homeworkTile() const { return homework; }
    StudentLockedWidget* lockedCard() const { return locked; }

    QCoro::Task<> loadDetail();
    QCoro::Task<> viewProfile();
    QCoro::Task<> removeStudent();
    void openActivity();
    QCoro::Task<> openHomework();

private:
    void showDetail();
    QCoro::Task<> removeConfirmed();

    ShortStudentEnrollmentResponse enrollment;
    ClassroomModel& classroom;
    std::optional<DetailedStudentEnrollmentResponse> loaded;
    QVBoxLayout* column = nullptr;
    StudentProfileWidget* header = nullptr;
    StudentProfileActionWidget* actionRow = nullptr;
    StudentActivityWidget* activity = nullptr;
    StudentHomeworkWidget* homework = nullptr;
    StudentLockedWidget* locked = nullptr;
};
