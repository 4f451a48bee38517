/*
 * Turns enrolment records and homework figures into the status texts, percentages and colours that
 * the classroom pages show.
 */
#include "ClassroomFigures.h"

#include "AppLocalizations.h"
#include "utils/LocaleFormats.h"

#include <algorithm>

namespace ClassroomFigures {

// Days are elapsed 24-hour periods, not calendar dates: a visit 23 hours ago counts as today even
// if midnight has passed, and one 30 hours ago as yesterday. Without a visit, the enrolment date
// separates an inactive student from an invited one.
QString studentStatus(const ShortStudentEnrollmentResponse& enrollment, const QDateTime& now, const AppLocalizations& texts)
{
    if (!enrollment.lastSeen)
        return enrollment.enrollmentDate ? QStringLiteral("Not active") : QStringLiteral("Invited");
    // A last visit ahead of this clock (another machine's time) counts as today.
    const qint64 days = std::max<qint64>(0, enrollment.lastSeen->msecsTo(now) / (24LL * 60 * 60 * 1000));
    QString when;
    if (days == 0)
        when = texts.today();
    else if (days == 1)
        when = texts.yesterday();
    else
        when = texts.daysAgo(int(days));
    return QStringLiteral("Active ") + when.toLower();
}

QString percent(double fraction, const QLocale& locale)
{
    return LocaleFormats::wholePercent(fraction, locale);
}

QColor fractionColour(double fraction)
{
    return fraction >= 0.6 ? passColour : failColour;
}

QColor playtimeColour(qint64 seconds)
{
    return seconds > 0 ? passColour : failColour;
}

} // namespace ClassroomFigures
