#pragma once

#include "models/database/User.h"

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;
class UserModel;

// What the pages after account creation show of other areas: the location editor, the round profile
// picture and the photo sheet. The application's are the profile pages' own; tests put recording fakes in.
struct CommunityUpdateHooks
{
    // The editor of the user's country, region and city, which saves them itself.
    std::function<QWidget*(UserModel& user)> locationEditor;
    // The round picture of a user from its address (none: the placeholder), at the given radius.
    std::function<QWidget*(std::optional<QString> url, int radius)> profilePicture;
    // Opens the photo sheet for the user; completes when it closed.
    std::function<QCoro::Task<>(QWidget* context, User user)> changeProfilePicture;

    static CommunityUpdateHooks& shared();
    static void reset();
};
