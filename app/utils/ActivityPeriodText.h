#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

class ActivityPeriod;
class AppLocalizations;

// The activity header's text of a period in the shown language: the year, the month (with its year outside
// the current one), the week's first and last day, or the day ("Today, January 12", "Yesterday, …").
namespace ActivityPeriodText {

QString dateFormat(const ActivityPeriod& period, const QDateTime& now, const QLocale& locale, const AppLocalizations& texts);

} // namespace ActivityPeriodText
