/*
 * Formats moments from date skeletons, which name the wanted fields and leave their order and
 * punctuation to the locale taken from the context widget.
 */
#include "ClassroomDates.h"

#include "utils/LocaleFormats.h"
#include "widgets/summary/SummaryPanelStyle.h"

#include <QTimeZone>

namespace ClassroomDates {

QString longDate(const QDateTime& moment, const QWidget* context)
{
    return LocaleFormats::dateWithSkeleton(moment, QStringLiteral("yMMMMd"), SummaryPanelStyle::locale(context), QTimeZone::systemTimeZone());
}

QString dateAndTime(const QDateTime& moment, const QWidget* context)
{
    const QLocale locale = SummaryPanelStyle::locale(context);
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // Date and time are formatted separately and joined by a space; the j lets the locale choose
    // between 12 and 24 hours.
    return LocaleFormats::dateWithSkeleton(moment, QStringLiteral("yMMMd"), locale, zone) + QLatin1Char(' ')
        + LocaleFormats::dateWithSkeleton(moment, QStringLiteral("jm"), locale, zone);
}

} // namespace ClassroomDates
