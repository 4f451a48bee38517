#pragma once

#include <qcoro/qcorotask.h>

#include <QString>

#include <functional>

class ActionSheet;
class QWidget;

// The action sheets of the homework page: a homework's (archive while it is active, remove) and a reply's
// (remove). Each starts the homework model's operation and closes; removing an active homework asks first,
// and the sheet closes whether the removal was confirmed or not.
class HomeworkDialog
{
public:
    struct Actions
    {
        std::function<void()> archiveActiveHomework {};
        std::function<void()> removeHomework {};
    };

    static ActionSheet* create(bool active, Actions actions);
    static QCoro::Task<> show(QWidget* context, bool active, Actions actions);

    // The reply's sheet: "Remove" starts the removal of that reply.
    static ActionSheet* createReplySheet(QString replyId, std::function<void(QString replyId)> removeReply);
    static QCoro::Task<> showReplySheet(QWidget* context, QString replyId, std::function<void(QString replyId)> removeReply);
};
