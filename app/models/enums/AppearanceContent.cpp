/*
 * Supplies the title, background and paint colours of an appearance; any value other than dark is
 * treated as light.
 */
#include "AppearanceContent.h"

#include "AppLocalizations.h"

namespace AppearanceContent {

QString title(AppearanceType type, const AppLocalizations& texts)
{
    return type == AppearanceType::dark ? texts.darkTitle() : texts.lightTitle();
}

QColor background(AppearanceType type) { return type == AppearanceType::dark ? QColor(0xFF000000) : QColor(0xFFEFEFEF); }

// Takes the vector by value, so the caller's copy is untouched. The background comes last: two
// accents give three colours, and an empty list gives just the background.
std::vector<QColor> getColor(AppearanceType type, std::vector<QColor> colors)
{
    colors.push_back(background(type));
    return colors;
}

} // namespace AppearanceContent
