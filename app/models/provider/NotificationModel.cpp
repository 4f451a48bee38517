/*
 * Both coroutines complete without awaiting anything or touching the user model.
 */
#include "NotificationModel.h"

QCoro::Task<> NotificationModel::sendCurrentToken(UserModel&)
{
    co_return;
}

QCoro::Task<bool> NotificationModel::shouldNavigateToNotificationScreen()
{
    co_return false;
}
