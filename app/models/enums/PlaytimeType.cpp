/*
 * Names a playtime kind from the shared catalogue, so callers pass no texts; any value but
 * freePlay reads as courses.
 */
#include "PlaytimeType.h"

#include "utils/AppLocalization.h"

namespace PlaytimeTypeContent {

QString name(PlaytimeType type)
{
    const AppLocalizations& texts = AppLocalization::instance();
    return type == PlaytimeType::freePlay ? texts.freePlayTitle() : texts.coursesTitle();
}

} // namespace PlaytimeTypeContent
