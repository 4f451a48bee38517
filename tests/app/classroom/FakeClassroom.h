#pragma once

#include "models/responses/ErrorResponse.h"
#include "services/api/services/ClassroomCalls.h"

#include <QCoroSignal>
#include <QCoreApplication>
#include <QObject>

#include <optional>
#include <vector>

// Holds a call until the test lets it go (through a signal every object has).
class HeldCalls : public QObject
{
public:
    QCoro::Task<> pass()
    {
        if (holding)
            co_await qCoro(this, &QObject::objectNameChanged);
    }
    void release()
    {
        setObjectName(QString::number(++released));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    bool holding = false;

private:
    int released = 0;
};

// A recording classroom server: every call lands in the journal as "METHOD path"; answers are set by the test.
struct FakeClassroom
{
    struct Put
    {
        QString enrollmentId;
        HomeworkRequest request;
    };

    ClassroomCalls calls();

    std::vector<QString> journal;
    std::vector<Put> puts;
    std::vector<HomeworkNoteRequest> noteBodies;
    std::vector<ShortStudentEnrollmentResponse> classroom;
    std::vector<HomeworkResponse> homework;
    std::optional<ErrorResponse> failure;
    QString noteId = QStringLiteral("note-9");
    ClassroomNoteResponse replyAnswer;
    HeldCalls heldPuts;
    HeldCalls heldAnswers;
    qint64 nextHomeworkId = 50;
};

HomeworkResponse homeworkOf(qint64 id, bool active, std::vector<qint64> partIds = {});
HomeworkAssignmentResponse assignmentOf(qint64 partId);
