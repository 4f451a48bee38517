// On fakes: the student's play flow (its order, the chapter index, a page closed meanwhile), the picker's
// limit notice at the sixteenth part, and the skill-tag chip.
#include "AppTestSupport.h"
#include "FakeClassroom.h"

#include "LocalizationScope.h"
#include "models/provider/HomeworkModel.h"
#include "models/provider/SkillTagFilterModel.h"
#include "screens/classroom/HomeworkAssignmentScreen.h"
#include "screens/classroom/HomeworkPlayFlow.h"
#include "utils/AppLocalization.h"
#include "utils/Clock.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/PageScaffold.h"
#include "widgets/classroom/ChapterAssignmentWidget.h"
#include "widgets/classroom/ChapterPartAssignmentWidget.h"
#include "widgets/classroom/CourseAssignmentWidget.h"
#include "widgets/classroom/KorvantaFilterChip.h"
#include "widgets/dialogs/ConfirmationDialog.h"
#include "widgets/elements/ElidedText.h"
#include "widgets/practice/PracticeSkillTags.h"

#include <QApplication>
#include <QCoroSignal>
#include <QLabel>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// Runs queued events and deferred deletions in turn, so that a deletion which queues more work is
// followed by another round that handles it. The 50 ms wait afterwards gives short timers and
// coroutine resumptions real time to finish.
void pump(int rounds = 20)
{
    for (int i = 0; i < rounds; ++i)
    {
        QApplication::processEvents();
        // Deferred deletions have to be sent by hand: processEvents() called straight from a test,
        // with no event loop running, leaves objects marked by deleteLater() alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QTest::qWait(50);
}

// A navigator in a shown window, with the catalogue the dialogs read.
class PageWindow : public ::testing::Test
{
protected:
    // The localization root and the navigator key are process-wide, so this builds a fresh window
    // for both and TearDown clears them again; otherwise the next test would find pointers to
    // destroyed widgets.
    void SetUp() override
    {
        window.resize(400, 800);
        new LocalizationScope(&window, { "en-US" });
        AppLocalization::setApplicationRoot(&window);
        navigator = new Navigator(&window);
        navigator->resize(window.size());
        NavigatorKeys::applicationKey() = navigator;
        window.show();
    }
    void TearDown() override
    {
        // Deleting the navigator takes it out of the window's child list, so the window member
        // does not delete it a second time. The pump comes before the localization root is
        // cleared, so work left over from closing pages still finds the texts.
        delete navigator;
        pump();
        NavigatorKeys::applicationKey() = nullptr;
        AppLocalization::setApplicationRoot(nullptr);
    }

    // Pushes a blank page without animation, so one pump is enough to settle it before a flow
    // starts on it. The navigator holds the page, and a test closes it with pop().
    QWidget* pushPage()
    {
        auto* page = new QWidget;
        TambrixNavigator::push(navigator, page, { .animated = false });
        pump();
        return page;
    }

    QWidget window;
    Navigator* navigator = nullptr;
};

Course course(int id)
{
    Course entry;
    entry.id = id;
    return entry;
}

// Records each step; the course fetch waits until the test releases it.
struct RecordingSteps
{
    // Every step captures this recorder by pointer, so the recorder has to outlive any flow
    // started with these steps. The arguments go into the log text, which lets one list comparison
    // check both the order and the values passed on.
    HomeworkPlayFlow::Steps steps()
    {
        HomeworkPlayFlow::Steps s;
        s.loadedCourses = [this] {
            log.push_back("courses");
            return std::vector<Course> { course(1), course(25) };
        };
        s.tooltips = [this] {
            log.push_back("tooltips");
            return std::vector<Tooltip>(2);
        };
        // The entry is logged before the wait, so "getCourse 25" is in the log while the fetch is
        // still held; the steps behind it appear after held.release().
        s.fetchCourse = [this](int id) -> QCoro::Task<> {
            log.push_back("getCourse " + std::to_string(id));
            co_await held.pass();
        };
        s.storedChapters = [this](int id) {
            log.push_back("chapters " + std::to_string(id));
            return std::vector<Chapter>(3);
        };
        s.updateChapters = [this](std::vector<Chapter> chapters) { log.push_back("updateChapters " + std::to_string(chapters.size())); };
        s.openCourse = [this](QWidget*, Course shown, std::vector<Tooltip> tooltips, int index, QString level) {
            log.push_back("open " + std::to_string(shown.id) + " at " + std::to_string(index) + " " + level.toStdString() + " with "
                + std::to_string(tooltips.size()) + " tooltips");
        };
        return s;
    }
    std::vector<std::string> log;
    HeldCalls held;
};

// Starts from the fake's standard assignment and replaces just the three values the play flow's
// log depends on: the course, the chapter number counted from 1 and the difficulty.
HomeworkAssignmentResponse part(qint64 course, qint64 chapterLevel, const QString& difficulty)
{
    HomeworkAssignmentResponse assignment = assignmentOf(101);
    assignment.courseId = course;
    assignment.chapterLevel = chapterLevel;
    assignment.difficulty = difficulty;
    return assignment;
}

} // namespace

using HomeworkPlayFlowTest = PageWindow;

// Each case holds the course fetch, optionally closes the page, then releases the fetch and
// compares the whole log. Chapter 4 has to open at index 3. A closed page drops only the final
// open step, while the chapters are still updated. Course 99 is not among the loaded courses 1 and
// 25, so the flow stops before it asks for tooltips.
TEST_F(HomeworkPlayFlowTest, StepsRunInOrderAndOpenTheChapterCountedFromZero)
{
    struct Case
    {
        const char* name;
        HomeworkAssignmentResponse assignment;
        bool closeFirst;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases {
        { "chapter 1", part(25, 1, "Moderate"), false,
            { "courses", "tooltips", "getCourse 25", "chapters 25", "updateChapters 3", "open 25 at 0 Moderate with 2 tooltips" } },
        { "chapter 4", part(1, 4, "Challenging"), false,
            { "courses", "tooltips", "getCourse 1", "chapters 1", "updateChapters 3", "open 1 at 3 Challenging with 2 tooltips" } },
        { "page closed while loading", part(1, 2, "Basic"), true, { "courses", "tooltips", "getCourse 1", "chapters 1", "updateChapters 3" } },
        { "course not loaded", part(99, 1, "Basic"), false, { "courses" } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordingSteps recorder;
        // Holding has to be switched on before play(); otherwise pass() returns at once and the
        // flow could open the course before the page is closed.
        recorder.held.holding = true;
        QWidget* page = pushPage();
        HomeworkPlayFlow::play(page, c.assignment, recorder.steps());
        if (c.closeFirst)
        {
            // The pump after the pop lets the page's closing finish while the fetch is still
            // suspended, so the flow resumes with its page gone.
            navigator->pop();
            pump();
        }
        // For course 99 nothing is waiting, and the release merely emits a signal that has no
        // listener.
        recorder.held.release();
        pump();
        EXPECT_EQ(recorder.log, c.expected);
        // The page is popped here unless the case has already done so, which gives every case the
        // same navigator stack to start from.
        if (!c.closeFirst)
        {
            navigator->pop();
            pump();
        }
    }
}

TEST_F(HomeworkPlayFlowTest, AFailedFetchEndsTheFlowQuietly)
{
    RecordingSteps recorder;
    HomeworkPlayFlow::Steps steps = recorder.steps();
    // The unreachable co_return is what makes this lambda a coroutine. Without it the exception
    // would leave the call itself instead of being stored in the task and rethrown where the flow
    // awaits it. This replacement does not log, so the expected list ends at "tooltips".
    steps.fetchCourse = [](int) -> QCoro::Task<> { throw ErrorResponse::networkIssue(); co_return; };
    QWidget* page = pushPage();
    HomeworkPlayFlow::play(page, part(1, 1, "Basic"), steps);
    pump();
    EXPECT_EQ(recorder.log, (std::vector<std::string> { "courses", "tooltips" }));
}

class AssignmentLimitTest : public PageWindow
{
protected:
    // Fills the active homework to its limit with parts 1 to 15 and waits for the model to load
    // it. Part 1 of the catalogue is therefore already assigned, and part 16 would be one too
    // many.
    void SetUp() override
    {
        PageWindow::SetUp();
        std::vector<qint64> fifteen;
        for (qint64 id = 1; id <= 15; ++id)
            fifteen.push_back(id);
        server.homework = { homeworkOf(7, true, fifteen) };
        QCoro::waitFor(homework.fetchHomework("e-1"));
    }

    // One chapter offering an assigned part (1) and an unassigned one (16). No challenging part is
    // set, which is why the test expects two part widgets.
    static std::vector<CourseAssignmentResponse> catalogue()
    {
        ChapterAssignmentResponse chapter;
        chapter.courseId = 1;
        chapter.chapterId = 11;
        chapter.songTitle = "Steady Beat";
        chapter.level = 1;
        chapter.basicId = 1;
        chapter.moderateId = 16;
        return { CourseAssignmentResponse { "Beginner Grooves", 1, { chapter } } };
    }

    // Looks the dialog up afresh on each call and skips hidden ones, so a null result means that
    // no notice is on screen, even if a closed dialog object still exists.
    ConfirmationDialog* limitDialog()
    {
        for (ConfirmationDialog* dialog : window.findChildren<ConfirmationDialog*>())
            if (dialog->objectName() == "assignmentLimitDialog" && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    // The declaration order matters: the model is constructed from the server's calls and the
    // clock, so both must exist before it and be destroyed after it. The pages using the model and
    // the filter go earlier still, in TearDown.
    FakeClassroom server;
    ManualClock clock { QDateTime(QDate(2026, 2, 1), QTime(12, 0), QTimeZone::utc()) };
    HomeworkModel homework { server.calls(), &clock };
    SkillTagFilterModel filter { []() -> QCoro::Task<std::vector<SkillTagResponse>> { co_return std::vector<SkillTagResponse> {}; } };
};

TEST_F(AssignmentLimitTest, TheSixteenthPartShowsTheNoticeAndAFreedPlaceTakesIt)
{
    auto* picker = new HomeworkAssignmentScreen(homework, &filter, [] () -> QCoro::Task<std::vector<CourseAssignmentResponse>> { co_return catalogue(); });
    TambrixNavigator::push(navigator, picker, { .animated = false });
    pump();
    ASSERT_FALSE(picker->isLoading());
    EXPECT_EQ(picker->frame()->titleLabel()->text(), "Assignments (15/15)");
    CourseAssignmentWidget* courseView = picker->courseWidgets().at(0);
    courseView->toggle();
    courseView->chapters().at(0)->toggle();
    const auto parts = courseView->chapters().at(0)->parts();
    ASSERT_EQ(parts.size(), 2u);
    ChapterPartAssignmentWidget* sixteenth = parts[1];
    // The count is taken before the refused tap, so the later comparison shows that this tap sent
    // nothing, whatever was sent before it.
    const std::size_t puts = server.puts.size();

    sixteenth->toggle();
    pump();
    EXPECT_NE(limitDialog(), nullptr);
    EXPECT_FALSE(sixteenth->isChecked());
    EXPECT_EQ(picker->frame()->titleLabel()->text(), "Assignments (15/15)");
    EXPECT_EQ(server.puts.size(), puts) << "no request for a refused part";
    limitDialog()->findChild<QWidget*>("confirmButton")->setFocus();
    QTest::keyClick(limitDialog(), Qt::Key_Escape);
    // The notice fades out in real time, which a loaded machine stretches.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return limitDialog() == nullptr; })) << "Escape closes the notice";

    // Unchecking part 1 brings the count to 14 and checking part 16 brings it back to 15. The
    // title reads the same as before, so the two check marks are what show the swap.
    parts[0]->toggle();
    sixteenth->toggle();
    pump();
    EXPECT_EQ(limitDialog(), nullptr);
    EXPECT_TRUE(sixteenth->isChecked());
    EXPECT_FALSE(parts[0]->isChecked());
    EXPECT_EQ(picker->frame()->titleLabel()->text(), "Assignments (15/15)");
}

// A tap reports the state the chip should change to, not the one it has: a selected chip answers
// false and an unselected one true. Without an action there is no answer and no mark, even on a
// selected chip, though the selected fill is still painted.
TEST(KorvantaFilterChipTest, OnlyAChipWithAnActionAnswersTapsAndShowsTheMark)
{
    const auto tag = std::make_shared<const SkillTagResponse>(SkillTagResponse { 3, SkillTagType::groove, "Shuffle" });
    struct Case
    {
        bool selected;
        bool withAction;
        bool mark;
        std::vector<bool> answers;
    };
    for (const Case& c : { Case { true, true, true, { false } }, Case { false, true, false, { true } }, Case { true, false, false, {} },
             Case { false, false, false, {} } })
    {
        std::vector<bool> answers;
        KorvantaFilterChip::OnSelected action;
        if (c.withAction)
            action = [&](const KorvantaFilterChip::Tag& tapped, bool selected) {
                EXPECT_EQ(tapped, tag);
                answers.push_back(selected);
            };
        KorvantaFilterChip chip(c.selected, tag, action);
        chip.resize(chip.sizeHint());
        QTest::mouseClick(&chip, Qt::LeftButton);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(chip.showsCheckMark(), c.mark);
        QImage image(chip.size(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it is cleared first; otherwise the sampled point
        // could match the selected fill by chance.
        image.fill(Qt::transparent);
        chip.render(&image);
        const QColor centreLeft = image.pixelColor(3, chip.height() / 2);
        EXPECT_EQ(centreLeft == KorvantaFilterChip::selectedFill, c.selected) << "green only when selected";
    }
}

TEST(PracticeSkillTagsTest, EachTagIsTheTagPickersChipNotSelected)
{
    SkillTagResponse tag { 1, SkillTagType::fill, "Tom fill" };
    PracticeSkillTags tags({ std::make_shared<const SkillTagResponse>(tag) });
    ASSERT_EQ(tags.chips().size(), 1u);
    // The cast yields null for any other widget class, so the assertion below proves the type and
    // also guards the calls that follow it.
    auto* chip = qobject_cast<KorvantaFilterChip*>(tags.chips()[0]);
    ASSERT_NE(chip, nullptr);
    EXPECT_FALSE(chip->isSelected());
    EXPECT_FALSE(chip->showsCheckMark());
}

// At a width of 110 the short name stays on one line, while the long one is cut to two. The checks
// cover the text and the measured size: the last line must fit the width with its ellipsis, and
// the height may not exceed twice that of one line.
TEST(ElidedTextTest, LongNamesStopAtTwoLinesWithAnEllipsis)
{
    const TextStyle style = Theme::text(Theme::TextRole::titleSmall);
    ElidedText shortName("Tara", style, 2, Qt::AlignHCenter);
    EXPECT_EQ(shortName.linesFor(110), QStringList({ "Tara" }));
    ElidedText longName("Maximiliana Alexandra Konstantinopoulou-Featherstonehaugh", style, 2, Qt::AlignHCenter);
    const QStringList lines = longName.linesFor(110);
    ASSERT_EQ(lines.size(), 2);
    // The ellipsis is the single character U+2026; three separate dots would fail here.
    EXPECT_TRUE(lines[1].endsWith(QChar(0x2026))) << lines[1].toStdString();
    EXPECT_LE(QFontMetricsF(style.font()).horizontalAdvance(lines[1]), 110);
    EXPECT_GT(longName.heightForWidth(110), shortName.heightForWidth(110));
    EXPECT_LE(longName.heightForWidth(110), shortName.heightForWidth(110) * 2);
}
