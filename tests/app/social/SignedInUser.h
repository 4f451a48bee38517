#pragma once

#include "models/database/User.h"

// The verified user the social pages are opened for.
inline User signedIn()
{
    User user;
    user.id = 1;
    user.verified = 1;
    user.name = QStringLiteral("Dana Demo");
    return user;
}
