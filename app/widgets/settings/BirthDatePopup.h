#pragma once

#include <qcoro/qcorotask.h>

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

class DateWheelPicker;

// The date-of-birth popup: a 375 by 248 sheet at the bottom left of the window, titled "Date of Birth" with a
// "Done" item, over a date wheel picker. It starts on the stored date, or on 1 January 1990 when none is
// stored, and offers 1900 to today. Every turn of the wheels hands the date to the change callback; the
// caller saves once the popup has closed, by "Done" or by a click outside.
class BirthDatePopup : public QWidget
{
    Q_OBJECT
public:
    using Change = std::function<void(QDate date)>;

    static constexpr int popupWidth = 375;
    static constexpr int popupHeight = 248;
    static constexpr int pickerHeight = 216;
    static constexpr int cornerRadius = 20;

    BirthDatePopup(const QString& title, const QString& done, std::optional<QDate> stored, QDate today,
                   const QLocale& locale, Change onChange, QWidget* parent = nullptr);

    // Where the wheels start: the stored date, else 1 January 1990, kept within the offered dates.
    static QDate startDate(std::optional<QDate> stored, QDate today);
    static QDate firstDate() { return { 1900, 1, 1 }; }
    // The date as the profile request sends it: local midnight with milliseconds, marked "Z"
    // (17 May 1995 is "1995-05-17T00:00:00.000Z").
    static QString requestText(QDate date);

    // Opens the popup above the window of the context; completes once it has closed in any way. Today comes
    // from the shared clock.
    static QCoro::Task<> show(QWidget* context, std::optional<QDate> stored, Change onChange);

    DateWheelPicker* picker() const { return wheels; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DateWheelPicker* wheels = nullptr;
};
