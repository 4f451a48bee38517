#pragma once

#include "models/requests/ClassroomInviteRequest.h"
#include "models/responses/ShortStudentEnrollmentResponse.h"
#include "services/api/services/ClassroomCalls.h"

#include <QCoroTask>
#include <QObject>

#include <vector>

// A teacher's class list and the invitation operations. Every operation awaits the server before it touches
// the list, so a failure (an ErrorResponse, passed on to the caller) leaves the model as it was and silent.
class ClassroomModel : public QObject
{
    Q_OBJECT

public:
    // Empty members of the calls are the classroom service's.
    explicit ClassroomModel(ClassroomCalls calls = {});

    // The server's order after a fetch; an invitation sent from here is appended.
    const std::vector<ShortStudentEnrollmentResponse>& enrollments() const { return students; }

    QCoro::Task<> fetchStudents();
    QCoro::Task<> inviteStudent(ClassroomInviteRequest request);
    QCoro::Task<> removeEnrollment(QString enrollmentId);
    // The invited user's answer; nothing changes here.
    QCoro::Task<> acceptInvite();
    QCoro::Task<> declineInvite();

signals:
    void changed();

private:
    ClassroomCalls calls;
    std::vector<ShortStudentEnrollmentResponse> students;
};
