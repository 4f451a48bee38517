/*
 * Each function returns a reference to its own static pointer, empty at first, so assigning to the
 * result sets it.
 */
#include "NavigatorKeys.h"

#include "Navigator.h"

namespace NavigatorKeys {

QPointer<Navigator>& applicationKey()
{
    static QPointer<Navigator> key;
    return key;
}

QPointer<Navigator>& leftNavigator()
{
    static QPointer<Navigator> key;
    return key;
}

QPointer<Navigator>& leftHighwayKey()
{
    static QPointer<Navigator> key;
    return key;
}

} // namespace NavigatorKeys
