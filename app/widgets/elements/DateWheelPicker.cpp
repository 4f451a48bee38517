/*
 * Keeps three wheels and one date in step. A caller's date and a turned wheel both end in setDate,
 * which clamps the date and writes all three rows back; only wheelTurned then emits dateChanged.
 * Rows count from 0: the year row is an offset from the first year, and the month and day rows are
 * one less than their numbers.
 */
#include "DateWheelPicker.h"

#include "SnappingWheel.h"

#include <QHBoxLayout>

#include <algorithm>
#include <array>

namespace {

// Where each field stands in the language's short date ("d.M.yy", "M/d/yy", "y/MM/dd"): the wheels follow it.
std::array<char, 3> fieldOrder(const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    std::array<std::pair<qsizetype, char>, 3> found { { { format.indexOf(QLatin1Char('d')), 'd' },
                                                        { format.indexOf(QLatin1Char('M')), 'M' },
                                                        { format.indexOf(QLatin1Char('y')), 'y' } } };
    // A format that lacks one of the letters falls back to month, day, year.
    if (std::any_of(found.begin(), found.end(), [](const auto& field) { return field.first < 0; }))
        return { 'M', 'd', 'y' };
    // Pairs sort by position: "y/MM/dd" finds d at 5, M at 2 and y at 0, which gives y, M, d.
    std::sort(found.begin(), found.end());
    return { found[0].second, found[1].second, found[2].second };
}

} // namespace

// Bounds given in reverse collapse to the first date, so the year wheel still has at least one
// row.
DateWheelPicker::DateWheelPicker(QDate start, QDate firstDate, QDate lastDate, const QLocale& locale, QWidget* parent)
    : QWidget(parent), first(firstDate), last(std::max(firstDate, lastDate))
{
    setObjectName(QStringLiteral("dateWheelPicker"));
    const int firstYear = first.year();
    day = new SnappingWheel(31, [](int row) { return QString::number(row + 1); }, this);
    day->setObjectName(QStringLiteral("dayWheel"));
    month = new SnappingWheel(12, [locale](int row) { return locale.standaloneMonthName(row + 1, QLocale::LongFormat); }, this);
    month->setObjectName(QStringLiteral("monthWheel"));
    year = new SnappingWheel(last.year() - firstYear + 1, [firstYear](int row) { return QString::number(firstYear + row); }, this);
    year->setObjectName(QStringLiteral("yearWheel"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(0);
    for (const char field : fieldOrder(locale))
    {
        SnappingWheel* wheel = field == 'd' ? day : field == 'M' ? month : year;
        row->addWidget(wheel, field == 'M' ? 2 : 1);
        connect(wheel, &SnappingWheel::rowChosen, this, [this] { wheelTurned(); });
    }
    setDate(start);
}

void DateWheelPicker::setDate(QDate date)
{
    shown = std::clamp(date.isValid() ? date : first, first, last);
    year->setRow(shown.year() - first.year());
    month->setRow(shown.month() - 1);
    // The count goes before the row: from 28 February to 31 March, row 30 exists only once the
    // wheel has 31 rows.
    day->setRowCount(shown.daysInMonth());
    day->setRow(shown.day() - 1);
}

void DateWheelPicker::wheelTurned()
{
    const int chosenYear = first.year() + year->row();
    const int chosenMonth = month->row() + 1;
    // The day is capped before the date is built: 31 January turned to April gives min(31, 30), so
    // 30 April. An uncapped 31 April would be invalid, and setDate would jump to the first date.
    const int days = QDate(chosenYear, chosenMonth, 1).daysInMonth();
    setDate(QDate(chosenYear, chosenMonth, std::min(day->row() + 1, days)));
    emit dateChanged(shown);
}
