#pragma once

#include "models/responses/HomeworkResponse.h"
#include "services/api/services/ClassroomCalls.h"

#include <QCoroTask>
#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class Clock;

// The homework of the one student whose homework page is open: a teacher's chosen enrolment, or the
// signed-in student's own (no enrolment id). Homework records are shared with the pages, so the current
// homework is the same object as its entry in the list and a change through the model shows in both.
//
// Fetches, creation, archiving and removal await the server first (a failure leaves the model as it was).
// Notes and replies change the model first and keep the change after a failure. The part list is sent
// without waiting; one PUT per homework is in flight at a time and the latest list follows it, so a slow
// older request can never be the last the server handles.
class HomeworkModel : public QObject
{
    Q_OBJECT

public:
    using Homework = std::shared_ptr<HomeworkResponse>;
    using Note = std::shared_ptr<ClassroomNoteResponse>;

    static constexpr int defaultAssignmentLimit = 15;

    // Empty members of the calls are the classroom service's; no clock means the process's.
    explicit HomeworkModel(ClassroomCalls calls = {}, const Clock* clock = nullptr);

    const Homework& currentHomework() const { return current; }
    const std::optional<std::vector<Homework>>& homeworkList() const { return list; }
    const std::optional<QString>& enrollmentId() const { return enrollment; }
    const std::optional<std::vector<qint64>>& assignedPartIds() const { return partIds; }
    int assignmentLimit() const { return limit; }
    // True on a teacher's side (an enrolment is being viewed).
    bool isTeacherView() const { return enrollment.has_value(); }

    QCoro::Task<> fetchOwnHomework();
    QCoro::Task<> fetchHomework(QString enrollmentId);
    // Back to empty, without a notification.
    void reset();
    QCoro::Task<> createNewHomework();
    QCoro::Task<> archiveActiveHomework();
    QCoro::Task<> removeHomework(Homework homework);
    // Adds or removes the part at once and sends the whole list. False (and nothing changes) when the part
    // is new and the limit is reached; true without doing anything when there is no enrolment or current
    // homework.
    bool toggleAssignmentToActiveHomework(const HomeworkAssignmentResponse& assignment);
    QCoro::Task<> postNote(QString enrollmentId, qint64 homeworkId, QString text);
    QCoro::Task<> postReply(qint64 homeworkId, QString text);
    QCoro::Task<> removeReply(QString noteId);

signals:
    void changed();

private:
    struct PartListSending
    {
        bool inFlight = false;
        std::optional<HomeworkRequest> latest;
    };

    QCoro::Task<> fetchWith(QCoro::Task<std::vector<HomeworkResponse>> request);
    QCoro::Task<> sendPartList(QString enrollmentId, HomeworkRequest request);
    // The enrolment segment of the note paths: "0" on a student's own side.
    QString notesEnrollment() const { return enrollment.value_or(QStringLiteral("0")); }
    QDateTime now() const;

    ClassroomCalls calls;
    const Clock* clock;
    int limit = defaultAssignmentLimit;
    Homework current;
    std::optional<std::vector<Homework>> list;
    std::optional<QString> enrollment;
    std::optional<std::vector<qint64>> partIds;
    std::map<qint64, PartListSending> sending;
};
