/*
 * Decides what is open in a course from the rods earned and the teacher's openings. The small
 * predicates at the top feed the chapter and level checks, and these feed the pop-up's lock reason
 * and the look of the path. A chapter's position in the list matters, because reaching it depends
 * on the entry just before it; callers must pass the chapters in course order.
 */
#include "ChapterLockRules.h"

#include "AppLocalizations.h"

namespace ChapterLockRules {

namespace {

bool isOne(const std::optional<int>& value)
{
    return value.has_value() && *value == 1;
}

} // namespace

bool teacherOpenedLevel(const Chapter& chapter, ChapterLevel level)
{
    switch (level)
    {
    case ChapterLevel::basic: return isOne(chapter.basicStudentUnlocked);
    case ChapterLevel::moderate: return isOne(chapter.moderateStudentUnlocked);
    case ChapterLevel::challenging: break;
    }
    return isOne(chapter.challengingStudentUnlocked);
}

bool teacherOpenedChapter(const Chapter& chapter)
{
    return teacherOpenedLevel(chapter, ChapterLevel::basic) || teacherOpenedLevel(chapter, ChapterLevel::moderate)
        || teacherOpenedLevel(chapter, ChapterLevel::challenging);
}

// Index 0 is tested first because index - 1 would wrap round for an unsigned value. The first
// chapter is reachable even in an empty list.
bool chapterReachable(const std::vector<Chapter>& chapters, size_t index)
{
    return index == 0 || (index - 1 < chapters.size() && chapters[index - 1].earnedModerateTensionRods >= rodThreshold);
}

// Only the basic level looks at the previous chapter; the other two depend on rods earned in this
// chapter. With 3 basic rods the moderate level is open even if the previous chapter has fallen
// short. An index outside the list is never open.
bool levelOpen(const std::vector<Chapter>& chapters, size_t index, ChapterLevel level)
{
    if (index >= chapters.size())
        return false;
    const Chapter& chapter = chapters[index];
    switch (level)
    {
    case ChapterLevel::basic: return chapterReachable(chapters, index) || teacherOpenedLevel(chapter, level);
    case ChapterLevel::moderate: return chapter.earnedBasicTensionRods >= rodThreshold || teacherOpenedLevel(chapter, level);
    case ChapterLevel::challenging: break;
    }
    return chapter.earnedModerateTensionRods >= rodThreshold || teacherOpenedLevel(chapter, level);
}

// One level opened by the teacher unlocks the chapter as a whole, while its other levels still go
// through levelOpen().
bool chapterLocked(const std::vector<Chapter>& chapters, size_t index)
{
    if (index >= chapters.size())
        return true;
    return !chapterReachable(chapters, index) && !teacherOpenedChapter(chapters[index]);
}

bool freeCourseExemption(const Course& course)
{
    return course.isFree == 1 && course.isTutorial == 0;
}

std::optional<ChapterLevelLockedReason> levelPageLock(const std::vector<Chapter>& chapters, size_t index,
    ChapterLevel level, const Course& course, bool chapterLockedAtOpening)
{
    if (freeCourseExemption(course))
        return std::nullopt;
    // The result stored at opening wins over the current records: a level that levelOpen() now
    // reports as open still shows the chapter as locked.
    if (!levelOpen(chapters, index, level) || chapterLockedAtOpening)
    {
        // The basic level opens together with its chapter, so a closed one is explained by the
        // chapter and never by a lower level.
        if (level == ChapterLevel::basic || chapterLockedAtOpening)
            return ChapterLevelLockedReason::chapterLocked;
        return ChapterLevelLockedReason::levelLocked;
    }
    return std::nullopt;
}

bool predecessorShort(const std::vector<Chapter>& chapters, size_t index)
{
    return index > 0 && index - 1 < chapters.size() && chapters[index - 1].earnedModerateTensionRods < rodThreshold;
}

// Agrees with chapterLocked() for an index inside the list. Outside it this gives false, where
// chapterLocked() gives true.
bool pathTextLocked(const std::vector<Chapter>& chapters, size_t index)
{
    return index < chapters.size() && predecessorShort(chapters, index) && !teacherOpenedChapter(chapters[index]);
}

bool pathDrumHeadLocked(const std::vector<Chapter>& chapters, size_t index, const Course& course)
{
    return course.isFree == 0 && pathTextLocked(chapters, index);
}

bool pathReached(const Chapter& chapter, const Course& course)
{
    return course.isFree == 0 && chapter.earnedModerateTensionRods >= rodThreshold;
}

// The levelLocked reason comes from levelPageLock() only for the moderate and challenging levels,
// so there is always a lower level to name.
QString lockedText(ChapterLevelLockedReason reason, ChapterLevel level, const AppLocalizations& texts)
{
    if (reason == ChapterLevelLockedReason::chapterLocked)
        return texts.chapterLockedTitle(chapterLockedRodCount);
    // The level below the locked one names where the rods are earned.
    const QString below = level == ChapterLevel::challenging ? texts.moderateLevel() : texts.basicLevel();
    return texts.difficultyLockedTitle(below, levelLockedRodCount);
}

} // namespace ChapterLockRules
