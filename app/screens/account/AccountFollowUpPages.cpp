/*
 * Supplies the replaceable factory for the follow-up page; the static is built on the first call
 * and returned by reference, so assigning to it changes later calls.
 */
#include "AccountFollowUpPages.h"

#include "models/provider/Providers.h"
#include "models/provider/UserModel.h"
#include "screens/settings/CommunityUpdateScreen3.h"

namespace AccountFollowUpPages {

CommunityUpdateFactory& communityUpdateScreen3()
{
    static CommunityUpdateFactory factory = [](QWidget* returnTo, bool flag) -> QWidget* {
        return new CommunityUpdateScreen3(returnTo, flag, Providers::of<UserModel>());
    };
    return factory;
}

} // namespace AccountFollowUpPages
