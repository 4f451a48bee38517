#pragma once

#include <QDateTime>
#include <QString>

class QWidget;

// Dates of the classroom pages in the page's language and this machine's time zone.
namespace ClassroomDates {

// "Joined: " dates: the month written out ("January 12, 2025" in English).
QString longDate(const QDateTime& moment, const QWidget* context);
// Note and reply dates: the abbreviated date, a space and the hour and minute ("Jan 12, 2025 3:00 PM").
QString dateAndTime(const QDateTime& moment, const QWidget* context);

} // namespace ClassroomDates
