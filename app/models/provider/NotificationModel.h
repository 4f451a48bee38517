#pragma once

#include <QCoroTask>
#include <QObject>

class UserModel;

// The notification hooks of sign-up, of each download of the signed-in user's data, of the sign-out clean-up
// and of the launch prompts. The desktop has no push service: nothing is registered, no device token is
// sent, no state is kept and the notifications page is never opened on the model's behalf.
class NotificationModel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Completes at once; sends nothing.
    QCoro::Task<> sendCurrentToken(UserModel& user);
    // Asked by the launch prompts before they would open the notifications page: never.
    QCoro::Task<bool> shouldNavigateToNotificationScreen();
    // Called right after the token at sign-up and by the sign-out clean-up; there is nothing to withdraw.
    void updateRegistration() {}

signals:
    void changed();
};
