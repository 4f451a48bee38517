#include "SettingsPages.h"

#include "CacheScreen.h"
#include "screens/account/SettingsHooks.h"

namespace SettingsPages {

void install()
{
    SettingsHooks::setPage(SettingsRowKind::version, [] { return CacheScreen::build(); });
}

} // namespace SettingsPages
