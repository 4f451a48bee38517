#pragma once

#include "models/database/Chapter.h"
#include "models/database/Course.h"
#include "models/enums/ChapterLevel.h"
#include "models/enums/ChapterLevelLockedReason.h"

#include <QString>

#include <optional>
#include <vector>

class AppLocalizations;

// The one rule that opens a course's path: a chapter's moderate level opens with 3 basic rods, its
// challenging level with 3 moderate rods, the next chapter with 3 moderate rods; a teacher can open single
// levels, and free courses other than the tutorial are open throughout. Every view asks these functions
// on the records as they are now; nothing is kept.
namespace ChapterLockRules {

constexpr int rodThreshold = 3;
// The counts the locked texts name.
constexpr int levelLockedRodCount = 3;
constexpr int chapterLockedRodCount = 6;

// Only the stored value 1 is a teacher's opening; 0 and none are not.
bool teacherOpenedLevel(const Chapter& chapter, ChapterLevel level);
bool teacherOpenedChapter(const Chapter& chapter);

// The chapter at the index is the first one, or its predecessor holds at least 3 moderate rods.
bool chapterReachable(const std::vector<Chapter>& chapters, size_t index);
bool levelOpen(const std::vector<Chapter>& chapters, size_t index, ChapterLevel level);
bool chapterLocked(const std::vector<Chapter>& chapters, size_t index);
bool freeCourseExemption(const Course& course);

// What a level page of the pop-up shows: none for the playable level, else the reason of its locked view.
// `chapterLockedAtOpening` is the chapter-locked result the course page stored when it opened the pop-up.
std::optional<ChapterLevelLockedReason> levelPageLock(const std::vector<Chapter>& chapters, size_t index,
    ChapterLevel level, const Course& course, bool chapterLockedAtOpening);

// The path item of a chapter: its predecessor exists and holds fewer than 3 moderate rods (teacher
// openings of the predecessor do not count).
bool predecessorShort(const std::vector<Chapter>& chapters, size_t index);
bool pathTextLocked(const std::vector<Chapter>& chapters, size_t index);
// A free course's drum heads never look locked, tutorial or not.
bool pathDrumHeadLocked(const std::vector<Chapter>& chapters, size_t index, const Course& course);
// The dotted path from the chapter down to the next one is drawn in the reached colour.
bool pathReached(const Chapter& chapter, const Course& course);

// The locked view's text of a level for the reason.
QString lockedText(ChapterLevelLockedReason reason, ChapterLevel level, const AppLocalizations& texts);

} // namespace ChapterLockRules
