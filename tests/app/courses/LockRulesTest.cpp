/*
 * Checks the rules that decide which chapters and levels a student can play, and how chapters look
 * on the course path. The two rule tests are table-driven: small builders make chapters and
 * courses, each row pairs them with the expected answers, and one loop feeds the rows to
 * ChapterLockRules. The rows combine the rods of the chapter before, the chapter's own rods,
 * teacher openings and the course's free and tutorial flags. A last test covers turning level
 * names from text into levels.
 */
#include "models/classes/ChapterLockRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Reason = ChapterLevelLockedReason;
using L = ChapterLevel;
// levelPageLock answers with a reason or with nothing; nothing means the level can be played, so
// rows say open where no reason is expected.
constexpr auto open = std::nullopt;

// The openings stay empty unless given, so a row can tell a missing value from 0. The row with all
// three at 0 expects the same locks as a chapter without openings.
Chapter chapter(int basicRods, int moderateRods, std::optional<int> basicOpened = std::nullopt,
    std::optional<int> moderateOpened = std::nullopt, std::optional<int> challengingOpened = std::nullopt)
{
    Chapter c;
    c.earnedBasicTensionRods = basicRods;
    c.earnedModerateTensionRods = moderateRods;
    c.basicStudentUnlocked = basicOpened;
    c.moderateStudentUnlocked = moderateOpened;
    c.challengingStudentUnlocked = challengingOpened;
    return c;
}

Course course(int isFree, int isTutorial)
{
    Course c;
    c.isFree = isFree;
    c.isTutorial = isTutorial;
    return c;
}

struct PopUpCase
{
    std::string name;
    std::vector<Chapter> chapters;
    size_t index;
    Course course;
    bool chapterLocked; // the rule's own answer, which the course page hands to the pop-up
    std::optional<Reason> basic, moderate, challenging;
};

} // namespace

// Each row: a chapter list, the chapter opened, and what each level page of its pop-up shows.
TEST(LockRulesTest, PopUpLevelPages)
{
    const Course paid = course(0, 0);
    // The rows probe the threshold of 3: moderate rods in the chapter before open the next
    // chapter, own basic rods open moderate, own moderate rods open challenging. A teacher opening
    // works per level: with challenging opened in a chapter holding 3 basic rods, behind one with
    // none, basic stays chapterLocked, moderate opens through the 3 rods and challenging through
    // the teacher. With 0 basic rods the same moderate page is levelLocked instead.
    const std::vector<PopUpCase> cases {
        { "first chapter without rods: basic open, the rest closed", { chapter(0, 0) }, 0, paid, false, open,
            Reason::levelLocked, Reason::levelLocked },
        { "first chapter with exactly 3 basic rods opens moderate", { chapter(3, 0) }, 0, paid, false, open, open,
            Reason::levelLocked },
        { "2 basic rods are not enough", { chapter(2, 2) }, 0, paid, false, open, Reason::levelLocked, Reason::levelLocked },
        { "exactly 3 moderate rods open challenging", { chapter(4, 3) }, 0, paid, false, open, open, open },
        { "chapter 2 behind 3 basic and 2 moderate rods is locked throughout", { chapter(3, 2), chapter(4, 4) }, 1, paid,
            true, Reason::chapterLocked, Reason::chapterLocked, Reason::chapterLocked },
        { "chapter 2 behind 3 moderate rods with its own basic at 2", { chapter(3, 3), chapter(2, 0) }, 1, paid, false, open,
            Reason::levelLocked, Reason::levelLocked },
        { "teacher opens challenging only on a locked chapter", { chapter(0, 0), chapter(0, 0, std::nullopt, std::nullopt, 1) },
            1, paid, false, Reason::chapterLocked, Reason::levelLocked, open },
        { "teacher's challenging opening with moderate passing on its own", { chapter(0, 0), chapter(3, 0, 0, 0, 1) }, 1, paid,
            false, Reason::chapterLocked, open, open },
        { "student-unlocked 0 opens nothing", { chapter(0, 0), chapter(0, 0, 0, 0, 0) }, 1, paid, true, Reason::chapterLocked,
            Reason::chapterLocked, Reason::chapterLocked },
        { "teacher opens basic of a locked chapter", { chapter(0, 0), chapter(0, 0, 1) }, 1, paid, false, open,
            Reason::levelLocked, Reason::levelLocked },
        { "free course that is not the tutorial: all playable", { chapter(0, 0), chapter(0, 0) }, 1, course(1, 0), true, open,
            open, open },
        { "free tutorial course applies the rule", { chapter(0, 0), chapter(0, 0) }, 1, course(1, 1), true,
            Reason::chapterLocked, Reason::chapterLocked, Reason::chapterLocked },
        { "paid tutorial course applies the rule", { chapter(0, 0) }, 0, course(0, 1), false, open, Reason::levelLocked,
            Reason::levelLocked },
    };
    for (const PopUpCase& row : cases)
    {
        // EXPECT_EQ goes on after a failure, so the trace is what ties a message to its row.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ChapterLockRules::chapterLocked(row.chapters, row.index), row.chapterLocked);
        // The pages get the rule's computed answer, not the row's expected one. For the free
        // course that is not the tutorial it is true, yet all three pages must come out open: the
        // course outranks the flag.
        const bool locked = ChapterLockRules::chapterLocked(row.chapters, row.index);
        EXPECT_EQ(ChapterLockRules::levelPageLock(row.chapters, row.index, L::basic, row.course, locked), row.basic);
        EXPECT_EQ(ChapterLockRules::levelPageLock(row.chapters, row.index, L::moderate, row.course, locked), row.moderate);
        EXPECT_EQ(ChapterLockRules::levelPageLock(row.chapters, row.index, L::challenging, row.course, locked), row.challenging);
    }
}

// The path items: locked look of the text and drum head, and the colour of the path below each chapter.
TEST(LockRulesTest, PathItems)
{
    struct Case
    {
        std::string name;
        std::vector<Chapter> chapters;
        size_t index;
        Course course;
        // textLocked is asked without a course, so it stays true in a free one, while headLocked
        // is false there. reached follows the chapter's own moderate rods: 3 give true, but 4 in
        // the free course give false.
        bool textLocked, headLocked, reached;
    };
    const std::vector<Case> cases {
        { "first chapter is never short", { chapter(0, 0) }, 0, course(0, 0), false, false, false },
        { "behind 2 moderate rods", { chapter(4, 2), chapter(0, 3) }, 1, course(0, 0), true, true, true },
        { "behind exactly 3", { chapter(4, 3), chapter(0, 0) }, 1, course(0, 0), false, false, false },
        { "teacher opening of the chapter lifts the look", { chapter(0, 0), chapter(0, 0, std::nullopt, 1) }, 1, course(0, 0),
            false, false, false },
        { "teacher opening of the predecessor does not count", { chapter(0, 0, 1, 1, 1), chapter(0, 0) }, 1, course(0, 0), true,
            true, false },
        { "free course: heads never locked, path plain", { chapter(0, 0), chapter(0, 4) }, 1, course(1, 0), true, false, false },
        { "free tutorial: heads never locked either", { chapter(0, 0), chapter(0, 0) }, 1, course(1, 1), true, false, false },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ChapterLockRules::pathTextLocked(row.chapters, row.index), row.textLocked);
        EXPECT_EQ(ChapterLockRules::pathDrumHeadLocked(row.chapters, row.index, row.course), row.headLocked);
        // Only the chapter itself is passed: the path below it does not depend on its
        // predecessor's rods.
        EXPECT_EQ(ChapterLockRules::pathReached(row.chapters[row.index], row.course), row.reached);
    }
}

// Case is folded but the name must match as a whole: the trailing blank in "basic " and the
// missing letter in "Moderat" both yield nothing rather than the nearest level.
TEST(LockRulesTest, LevelNamesFromOutsideIgnoreCaseAndUnknownNamesMatchNothing)
{
    EXPECT_EQ(chapterLevelMatching("basic"), L::basic);
    EXPECT_EQ(chapterLevelMatching("MODERATE"), L::moderate);
    EXPECT_EQ(chapterLevelMatching("Challenging"), L::challenging);
    for (const char* text : { "", "Expert", "basic ", "Moderat" })
        EXPECT_EQ(chapterLevelMatching(text), std::nullopt) << text;
}
