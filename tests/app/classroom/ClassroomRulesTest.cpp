// The classroom pages' rules that carry no widget: a tile's status, the homework activity's percentages and
// colours, and the picker's course filter.
#include "AppLocalizationsEn.h"
#include "models/classes/AssignmentFilter.h"
#include "models/classes/ClassroomFigures.h"

#include <gtest/gtest.h>

#include <QTimeZone>

// Days are full 24-hour spans, not calendar dates: 47 h before noon on 10 March is 13:00 on 8
// March, two dates back, yet it still reads "Active yesterday". One hour more makes it 2 days.
TEST(ClassroomRulesTest, TileStatusCountsWholeDaysSinceLastSeen)
{
    const AppLocalizationsEn texts;
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), QTimeZone::utc());
    struct Case
    {
        const char* name;
        std::optional<qint64> hoursAgo;
        bool enrolled;
        const char* status;
    };
    const Case cases[] = {
        { "an open invitation", std::nullopt, false, "Invited" },
        { "enrolled, never seen", std::nullopt, true, "Not active" },
        { "10 h", 10, true, "Active today" },
        { "30 h", 30, true, "Active yesterday" },
        { "47 h", 47, true, "Active yesterday" },
        { "48 h", 48, true, "Active 2 days ago" },
        { "3 d 2 h", 74, true, "Active 3 days ago" },
        { "ahead of this clock", -30, true, "Active today" },
    };
    for (const Case& c : cases)
    {
        ShortStudentEnrollmentResponse enrollment;
        // The enrolment date alone separates the first two cases: without it the student counts as
        // invited, with it as enrolled but not active.
        if (c.enrolled)
            enrollment.enrollmentDate = now.addDays(-40);
        // The sign is turned round, so 30 h becomes a time in the past and -30 gives now plus
        // 108000 s. A last-seen time in the future has to read as today, not as a negative number
        // of days.
        if (c.hoursAgo)
            enrollment.lastSeen = now.addSecs(-*c.hoursAgo * 3600);
        EXPECT_EQ(ClassroomFigures::studentStatus(enrollment, now, texts), c.status) << c.name;
    }
}

// The text is cut, not rounded (0.999 gives 99%), and capped at 100%. The colour depends on the
// fraction itself, with green starting at 0.6: 0.599 shows 59% and is not green.
TEST(ClassroomRulesTest, PercentagesTruncateCapAndColourByTheRawFraction)
{
    const QLocale english("en_US");
    struct Case
    {
        double fraction;
        const char* text;
        bool green;
    };
    for (const Case& c : { Case { 0.999, "99%", true }, Case { 1.2, "100%", true }, Case { 0.6, "60%", true }, Case { 0.599, "59%", false } })
    {
        EXPECT_EQ(ClassroomFigures::percent(c.fraction, english), c.text) << c.fraction;
        EXPECT_EQ(ClassroomFigures::fractionColour(c.fraction) == QColor(0xFF2F8400), c.green) << c.fraction;
    }
    EXPECT_EQ(ClassroomFigures::playtimeColour(0), QColor(213, 0, 0));
    EXPECT_EQ(ClassroomFigures::playtimeColour(1), QColor(0xFF2F8400));
}

TEST(ClassroomRulesTest, PickerFilterBySegmentWordAndTags)
{
    const auto chapter = [](qint64 id, qint64 level, std::vector<qint64> basic, std::vector<qint64> challenging = {}) {
        ChapterAssignmentResponse c;
        c.chapterId = id;
        c.level = level;
        c.basicTags = std::move(basic);
        c.challengingTags = std::move(challenging);
        return c;
    };
    // Chapter 1 has number 2 and stands before chapter 2 with number 1, so the sorting by number
    // is visible in the result. Tag 7 appears among basic and challenging tags, and also in a
    // course that its lower-case name keeps out of the beginner segment.
    const std::vector<CourseAssignmentResponse> courses = {
        { "Getting Started", 1, { chapter(1, 2, { 7 }), chapter(2, 1, { 8 }) } },
        { "Beginner Grooves", 2, { chapter(3, 1, {}, { 7 }) } },
        { "Intermediate Fills", 3, { chapter(4, 1, { 9 }) } },
        { "Advanced Intermediate Mix", 4, { chapter(5, 1, { 7 }) } },
        { "beginner lower case", 5, { chapter(6, 1, { 7 }) } },
    };
    const auto names = [](const std::vector<CourseAssignmentResponse>& shown) {
        QStringList list;
        for (const auto& course : shown)
            list << course.name;
        return list;
    };
    EXPECT_EQ(names(AssignmentFilter::filter(courses, AssignmentDifficulty::beginner, {})),
        QStringList({ "Getting Started", "Beginner Grooves" })) << "Started counts as Beginner; the test is case-sensitive";
    EXPECT_EQ(names(AssignmentFilter::filter(courses, AssignmentDifficulty::intermediate, {})),
        QStringList({ "Intermediate Fills", "Advanced Intermediate Mix" })) << "a name with two words is in both segments";
    EXPECT_EQ(names(AssignmentFilter::filter(courses, AssignmentDifficulty::advanced, {})), QStringList({ "Advanced Intermediate Mix" }));

    // Filtering works on chapters as well as courses: "Getting Started" stays but loses chapter 2,
    // which carries only tag 8.
    const auto tagged = AssignmentFilter::filter(courses, AssignmentDifficulty::beginner, { 7 });
    ASSERT_EQ(names(tagged), QStringList({ "Getting Started", "Beginner Grooves" })) << "challenging tags count too";
    ASSERT_EQ(tagged[0].chapters.size(), 1u);
    EXPECT_EQ(tagged[0].chapters[0].chapterId, 1);
    // Several tags widen the result: chapter 1 has only tag 7 and chapter 2 only tag 8, and both
    // stay. Requiring every tag would leave neither.
    const auto both = AssignmentFilter::filter(courses, AssignmentDifficulty::beginner, { 7, 8 });
    ASSERT_EQ(both[0].chapters.size(), 2u);
    EXPECT_EQ(both[0].chapters[0].level, 1) << "sorted by chapter number";
    // Tag 8 exists, but on a beginner chapter. A course left without chapters is dropped from the
    // result, not returned empty.
    EXPECT_TRUE(AssignmentFilter::filter(courses, AssignmentDifficulty::intermediate, { 8 }).empty()) << "a tag on no chapter";
}
