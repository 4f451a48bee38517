// The activity header's period texts and the date helpers under them, with ICU's patterns of the pinned
// version.
#include "AppLocalizationsDe.h"
#include "AppLocalizationsEn.h"
#include "AppLocalizationsJa.h"
#include "models/classes/ActivityPeriod.h"
#include "utils/ActivityPeriodText.h"
#include "utils/LocaleFormats.h"
#include "ActivityTestZone.h"

#include <gtest/gtest.h>

namespace {


// Builds a local Berlin time. The default of noon lies far from midnight, so a row that names only
// a date can't slip into a neighbouring day.
QDateTime onDay(int year, int month, int day, int hour = 12)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), berlin);
}

} // namespace

TEST(ActivityTextsTest, PeriodTextsInEnglishAndPortuguese)
{
    // The English texts serve the Portuguese row too, since a week's text shows only dates, and
    // those come from the QLocale.
    const AppLocalizationsEn texts;
    const QDateTime now = onDay(2025, 1, 12, 15);
    struct Case
    {
        const char* language;
        ActivityType type;
        QDateTime date;
        // 0 starts the week on Sunday, 1 on Monday. 12 January 2025 is a Sunday, so it ends the
        // week from 6 January with 1 and opens the week to 18 January with 0.
        int firstDay;
        const char* text;
    };
    // The year appears only where it differs from that of now: January 2025 reads "January",
    // February 2024 keeps its year.
    const Case cases[] = {
        { "en_US", ActivityType::week, onDay(2025, 1, 12), 1, "Mon, Jan 6 - Sun, Jan 12" },
        { "pt_BR", ActivityType::week, onDay(2025, 1, 12), 1, "seg., 06/01 - dom., 12/01" },
        { "en_US", ActivityType::week, onDay(2025, 1, 12), 0, "Sun, Jan 12 - Sat, Jan 18" },
        { "en_US", ActivityType::day, onDay(2025, 1, 12), 1, "Today, January 12" },
        { "en_US", ActivityType::day, onDay(2025, 1, 11), 1, "Yesterday, January 11" },
        { "en_US", ActivityType::day, onDay(2025, 1, 10), 1, "Friday, January 10" },
        { "en_US", ActivityType::month, onDay(2025, 1, 10), 1, "January" },
        { "en_US", ActivityType::month, onDay(2024, 2, 10), 1, "February 2024" },
        { "en_US", ActivityType::year, onDay(2024, 2, 10), 1, "2024" },
    };
    for (const Case& c : cases)
    {
        const ActivityPeriod period(c.type, c.date, c.firstDay, berlin);
        EXPECT_EQ(ActivityPeriodText::dateFormat(period, now, QLocale(c.language), texts), QString::fromUtf8(c.text)) << c.text;
    }
}

// Today's and yesterday's dates follow the language's order of month and day.
TEST(ActivityTextsTest, TodayAndYesterdayInTheLanguagesOrder)
{
    const QDateTime now = onDay(2025, 12, 27, 15);
    const AppLocalizationsDe german;
    const AppLocalizationsJa japanese;
    EXPECT_EQ(ActivityPeriodText::dateFormat(ActivityPeriod(ActivityType::day, onDay(2025, 12, 27), 1, berlin), now,
                                             QLocale("de_DE"), german),
              "Heute, 27. Dezember");
    // The wording around the date is taken from the Japanese texts, so only the date's own form is
    // fixed here.
    EXPECT_EQ(ActivityPeriodText::dateFormat(ActivityPeriod(ActivityType::day, onDay(2025, 12, 26), 1, berlin), now,
                                             QLocale("ja_JP"), japanese),
              japanese.yesterdayTitle(QString::fromUtf8("12月26日")));
}

TEST(ActivityTextsTest, WeekStartsNumbersAndZones)
{
    EXPECT_EQ(LocaleFormats::firstDayOfWeek(QLocale("en_US")), 0);
    EXPECT_EQ(LocaleFormats::firstDayOfWeek(QLocale("de_DE")), 1);
    EXPECT_EQ(LocaleFormats::groupedInteger(293449, QLocale("en_US")), "293,449");
    EXPECT_EQ(LocaleFormats::groupedInteger(293449, QLocale("de_DE")), "293.449");
    // The value is a fraction of one, not a number of percent.
    EXPECT_EQ(LocaleFormats::percent(0.85, QLocale("en_US")), "85%");
    // The zone decides the day: 23:30 in Berlin is already the next day in Tokyo.
    const QDateTime late(QDate(2025, 1, 12), QTime(23, 30), berlin);
    // Berlin is at UTC+1 in January and Tokyo at UTC+9, so 23:30 on the 12th is 07:30 on the 13th
    // there. The skeleton "d" yields the day number alone.
    EXPECT_EQ(LocaleFormats::dateWithSkeleton(late, "d", QLocale("en_US"), berlin), "12");
    EXPECT_EQ(LocaleFormats::dateWithSkeleton(late, "d", QLocale("en_US"), QTimeZone("Asia/Tokyo")), "13");
}
