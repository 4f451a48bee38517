#pragma once

#include "models/responses/ShortStudentEnrollmentResponse.h"

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QString>

class AppLocalizations;

// The figures of the teacher's classroom pages: a student tile's status and the percentages of a homework
// activity with their pass colour.
namespace ClassroomFigures {

inline const QColor passColour { 0xFF2F8400 };
inline const QColor failColour { 213, 0, 0 };

// "Invited", "Not active" or "Active " and the elapsed whole 24-hour periods since the student was last seen
// ("today", "yesterday", "3 days ago").
QString studentStatus(const ShortStudentEnrollmentResponse& enrollment, const QDateTime& now, const AppLocalizations& texts);
// The fraction truncated to a whole percent, at most 100 %, in the language's percent pattern.
QString percent(double fraction, const QLocale& locale);
// Green from 0.6 (the unrounded fraction), red below.
QColor fractionColour(double fraction);
// Green for any playtime, red for none.
QColor playtimeColour(qint64 seconds);

} // namespace ClassroomFigures
