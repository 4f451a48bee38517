/*
 * Looks up the limb's name in the shared catalogue on each call, so callers need not pass one.
 */
#include "DynamicConsistencyTypeExtension.h"

#include "utils/AppLocalization.h"

namespace DynamicConsistencyTypeExtension {

QString name(DynamicConsistencyType type)
{
    const AppLocalizations& texts = AppLocalization::instance();
    return type == DynamicConsistencyType::hands ? texts.hands() : texts.feet();
}

} // namespace DynamicConsistencyTypeExtension
