/*
 * Names a series of the dynamics chart from the shared catalogue; any value but volume gets the
 * consistency title.
 */
#include "SummaryDynamicConsistencyType.h"

#include "utils/AppLocalization.h"

namespace SummaryDynamicConsistencyContent {

QString title(SummaryDynamicConsistencyType type)
{
    const AppLocalizations& texts = AppLocalization::instance();
    return type == SummaryDynamicConsistencyType::volume ? texts.volumeTitle() : texts.dynamicConsistencyTitle();
}

} // namespace SummaryDynamicConsistencyContent
