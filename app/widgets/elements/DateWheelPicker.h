#pragma once

#include <QDate>
#include <QLocale>
#include <QWidget>

class SnappingWheel;

// A date-only picker of three snapping wheels (day, month and year, in the order the language writes them)
// between two dates. A day that the month lacks moves to the month's last day, and a date outside the bounds
// to the nearest bound, so the wheels always show a date that can be chosen.
class DateWheelPicker : public QWidget
{
    Q_OBJECT
public:
    DateWheelPicker(QDate start, QDate first, QDate last, const QLocale& locale, QWidget* parent = nullptr);

    QDate date() const { return shown; }
    // Moves the wheels without telling.
    void setDate(QDate date);

    SnappingWheel* dayWheel() const { return day; }
    SnappingWheel* monthWheel() const { return month; }
    SnappingWheel* yearWheel() const { return year; }

signals:
    // The user turned a wheel to this date.
    void dateChanged(QDate date);

private:
    void wheelTurned();

    QDate first;
    QDate last;
    QDate shown;
    SnappingWheel* day = nullptr;
    SnappingWheel* month = nullptr;
    SnappingWheel* year = nullptr;
};
