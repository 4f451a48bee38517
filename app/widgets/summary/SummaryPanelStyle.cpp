/*
 * Picks the headline colour, 0.6 itself counting as good, and takes the locale from the widget's
 * LocalizationScope, else from QLocale().
 */
#include "SummaryPanelStyle.h"

#include "LocalizationScope.h"

namespace SummaryPanelStyle {

QColor headlineColour(double value) { return value >= goodFrom ? goodColour : badColour; }

QLocale locale(const QWidget* context)
{
    if (const LocalizationScope* scope = LocalizationScope::of(context))
        return scope->locale();
    return QLocale();
}

} // namespace SummaryPanelStyle
