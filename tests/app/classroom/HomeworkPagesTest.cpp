// The homework page and the assignment picker against the account server's double: a teacher's active and
// archived homework, adding homework, the student's side with replies and play buttons, and the picker's
// segments, tags and check boxes.
#include "ClassroomPageFixture.h"
#include "LayoutCheck.h"

#include "models/provider/CourseModel.h"
#include "screens/classroom/HomeworkAssignmentScreen.h"
#include "screens/classroom/HomeworkScreen.h"
#include "screens/classroom/TagsFilterScreen.h"
#include "screens/courses/CourseDetailScreen.h"
#include "services/api/services/CoursesApiService.h"
#include "widgets/PageScaffold.h"
#include "widgets/classroom/ActiveHomeworkAssignmentsWidget.h"
#include "widgets/classroom/ChapterAssignmentWidget.h"
#include "widgets/classroom/ChapterPartAssignmentWidget.h"
#include "widgets/classroom/ClassroomTile.h"
#include "widgets/classroom/CourseAssignmentWidget.h"
#include "widgets/classroom/HomeworkWidget.h"
#include "widgets/classroom/KorvantaFilterChip.h"
#include "widgets/classroom/NoHomeworkWidget.h"
#include "widgets/classroom/TagsFilterWidget.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/elements/TambrixSegmentedControl.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

// Keeps the order in which the picker shows the courses, so comparing with a list checks the order
// as well as the names.
QStringList namesOf(const std::vector<CourseAssignmentWidget*>& courses)
{
    QStringList names;
    for (const CourseAssignmentWidget* course : courses)
        names.push_back(course->course().name);
    return names;
}

} // namespace

class HomeworkPagesTest : public ClassroomPageFixture
{
protected:
    // Opens the page before the homework is fetched, so the state without any card or empty notice
    // can be checked first. Only then is the list loaded and the page given time to rebuild.
    HomeworkScreen* openTeachersHomework(const QString& enrollment = QStringLiteral("e-3"))
    {
        signInAs("coach@tambrix.example", "Casey Coach");
        HomeworkModel& homework = model<HomeworkModel>();
        auto* screen = push(new HomeworkScreen(homework, enrollment));
        EXPECT_TRUE(screen->cards().empty() && screen->emptyCard() == nullptr) << "nothing before the list arrives";
        run(homework.fetchHomework(enrollment));
        settle(200);
        return screen;
    }

    // Waits for two separate loads, the picker's courses and the skill tags in the shared filter
    // model, because one can arrive before the other. The caller signs in and fetches the homework
    // first.
    HomeworkAssignmentScreen* openPicker()
    {
        auto* picker = push(new HomeworkAssignmentScreen(model<HomeworkModel>()));
        EXPECT_TRUE(waitFor([picker] { return !picker->isLoading(); }));
        EXPECT_TRUE(waitFor([this] { return model<SkillTagFilterModel>().allTags().has_value(); }));
        settle(200);
        return picker;
    }
};

// Covers both segments of one student's homework: the active card can be edited, with a note
// editor, remove buttons and an add button, while the archived cards offer none of the add and
// remove controls.
TEST_F(HomeworkPagesTest, TheTeacherSeesTheActiveHomeworkAndTheArchivedNewestFirst)
{
    HomeworkScreen* screen = openTeachersHomework();
    ASSERT_NE(screen->addButton(), nullptr);
    ASSERT_EQ(screen->cards().size(), 1u);
    HomeworkWidget* active = screen->cards()[0];
    ASSERT_NE(active->noteEditor(), nullptr);
    EXPECT_EQ(active->noteEditor()->toPlainText(), "Keep the hi-hat light this week.");
    EXPECT_TRUE(active->replyButton()->isVisibleTo(active)) << "an active note without replies offers Reply";
    EXPECT_EQ(active->repliesToggleText(), "");
    EXPECT_NE(active->overflowButton(), nullptr);
    ASSERT_EQ(active->assignments()->rowCount(), 4);
    EXPECT_EQ(active->assignments()->rowButton(0)->assetPath(), "assets/images/learn/remove-button.png");
    EXPECT_EQ(active->assignments()->subtitles().at(0), "Beginner Grooves Ch.1 - Basic");
    EXPECT_NE(active->addAssignmentButton(), nullptr);
    EXPECT_EQ(active->noAssignmentsLabel(), nullptr);
    EXPECT_EQ(active->noteSendButton()->maximumWidth(), 0) << "the send button shows only while the note is focused";
    screenshot(screen, "homework-teacher-active", 1100);

    screen->selectSegment(HomeworkListType::archived);
    settle(200);
    // The cards are read again after the switch, since the archived segment shows other homework
    // than the card held above.
    const auto archived = screen->cards();
    ASSERT_EQ(archived.size(), 2u);
    EXPECT_GT(archived[0]->homework()->createdAt, archived[1]->homework()->createdAt) << "newest first";
    EXPECT_EQ(archived[0]->noteLabel()->text(), "No Note");
    EXPECT_FALSE(archived[0]->replyButton()->isVisibleTo(archived[0]));
    EXPECT_EQ(archived[1]->repliesToggleText(), "1 reply");
    EXPECT_EQ(archived[0]->assignments()->rowButton(0), nullptr) << "archived rows have no button";
    EXPECT_EQ(archived[0]->addAssignmentButton(), nullptr);
    // The reply is checked after the section is opened. The older homework is the one with a
    // reply; its line names the student, because the teacher is the one reading, and it has no
    // overflow button.
    archived[1]->setRepliesOpen(true);
    ASSERT_EQ(archived[1]->replyLines().size(), 1);
    EXPECT_TRUE(archived[1]->replyLines()[0].startsWith("Tara Today replied ")) << archived[1]->replyLines()[0].toStdString();
    EXPECT_TRUE(archived[1]->replyOverflowButtons().empty());
    screenshot(screen, "homework-teacher-archived", 1100);
}

// The note is sent without touching the send button: giving the editor focus makes the button
// grow, and a click elsewhere takes the focus away and posts the text.
TEST_F(HomeworkPagesTest, ANoteSentAgainKeepsTheCardAndTheOutsideTapSendsIt)
{
    HomeworkScreen* screen = openTeachersHomework();
    HomeworkWidget* card = screen->cards().at(0);
    card->noteEditor()->setFocus();
    QApplication::processEvents();
    card->noteEditor()->setPlainText("Count out loud.");
    // Waits for the whole growing animation plus a margin of 150 ms, so the width compared below
    // is the final one and not a step on the way.
    QTest::qWait(HomeworkWidget::sendGrowMs + 150);
    EXPECT_EQ(card->noteSendButton()->maximumWidth(), HomeworkWidget::sendButtonWidth);
    // The click lands on the segmented control, well outside the note, so the request that follows
    // can only come from leaving the editor.
    QTest::mouseClick(screen->segments(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(waitFor([&] { return server->requestsTo("POST", "/classroom/self/enrollments/e-3/notes").size() == 1; }));
    EXPECT_FALSE(card->noteEditor()->hasFocus());
    settle(200);
    // Compares the pointers, not the contents: a rebuilt card with the same text would fail, since
    // it would have lost whatever was being typed in its inputs.
    EXPECT_EQ(screen->cards().at(0), card) << "the card and its inputs stay through the model's refresh";
    EXPECT_EQ(card->homework()->note->id, "note-30") << "the note kept its id";
}

TEST_F(HomeworkPagesTest, AddingWhileActiveAsksThenArchivesAndCreates)
{
    HomeworkScreen* screen = openTeachersHomework();
    // The id is copied now because the card and its homework give way to the new one; it is needed
    // later to recognise the change and to check which homework was archived.
    const qint64 old = screen->cards().at(0)->homework()->id;
    screen->addPressed();
    settle();
    ConfirmationDialog* dialog = shownDialog("addHomeworkDialog");
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<TambrixButton*>("confirmButton")->click();
    // Archiving comes before creating, so there may be a moment with no current homework at all.
    // The null check covers it, and the changed id marks the end of both steps.
    ASSERT_TRUE(waitFor([&] { return model<HomeworkModel>().currentHomework() && model<HomeworkModel>().currentHomework()->id != old; }));
    settle(200);
    ASSERT_EQ(screen->cards().size(), 1u);
    EXPECT_TRUE(screen->cards()[0]->homework()->assignments.empty());
    EXPECT_EQ(server->requestsTo("DELETE", "/classroom/self/enrollments/e-3/homework/" + std::to_string(old) + "/archive").size(), 1u);
    EXPECT_EQ(server->requestsTo("POST", "/classroom/self/enrollments/e-3/homework").size(), 1u);
}

// With nothing active there is nothing to archive, so adding skips the confirmation. The segment
// changes at once on the click, while the new card appears after the server has answered.
TEST_F(HomeworkPagesTest, AddingFromTheArchivedSegmentWithoutActiveHomeworkSwitchesBackAndCreates)
{
    HomeworkScreen* screen = openTeachersHomework();
    run(model<HomeworkModel>().archiveActiveHomework());
    settle(200);
    ASSERT_NE(screen->emptyCard(), nullptr);
    EXPECT_EQ(screen->emptyCard()->headingText(), "No active homework");
    ASSERT_NE(screen->emptyCard()->addButton(), nullptr);
    screen->selectSegment(HomeworkListType::archived);
    settle(200);
    // The two homeworks archived from the start and the one archived just above make three.
    EXPECT_EQ(screen->cards().size(), 3u);
    screen->addButton()->click();
    EXPECT_EQ(screen->segment(), HomeworkListType::active);
    ASSERT_TRUE(waitFor([&] { return screen->cards().size() == 1; }));
    EXPECT_TRUE(screen->cards()[0]->homework()->active);
    EXPECT_EQ(shownDialog("addHomeworkDialog"), nullptr);
}

// No enrolment id is passed, which gives the student's side: no add button, no overflow menu, a
// read-only note, and play buttons where the teacher has remove buttons.
TEST_F(HomeworkPagesTest, TheStudentRepliesAndSeesPlayButtons)
{
    signInAs("student@tambrix.example", "Sam Student");
    HomeworkModel& homework = model<HomeworkModel>();
    auto* screen = push(new HomeworkScreen(homework, std::nullopt));
    run(homework.fetchOwnHomework());
    settle(200);
    EXPECT_EQ(screen->addButton(), nullptr);
    ASSERT_EQ(screen->cards().size(), 1u);
    HomeworkWidget* card = screen->cards()[0];
    EXPECT_EQ(card->noteEditor(), nullptr);
    EXPECT_EQ(card->noteLabel()->text(), "Practise these twice a day.");
    EXPECT_EQ(card->overflowButton(), nullptr);
    // Sam's reply and the teacher's answer to it, nested below it.
    EXPECT_EQ(card->repliesToggleText(), "2 replies");
    ASSERT_EQ(card->assignments()->rowCount(), 2);
    EXPECT_EQ(card->assignments()->rowButton(1)->assetPath(), "assets/images/learn/play-homework-button.png");
    EXPECT_EQ(card->addAssignmentButton(), nullptr);

    card->repliesToggle()->tap();
    settle(200);
    ASSERT_EQ(card->replyLines().size(), 2);
    EXPECT_TRUE(card->replyLines()[0].startsWith("You replied ")) << "the student's own reply";
    EXPECT_TRUE(card->replyLines()[1].startsWith("Dana Demo replied ")) << card->replyLines()[1].toStdString();
    const QList<QLabel*> labels = card->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
        [](const QLabel* label) { return label->text() == "Great, keep the tempo steady." && label->isVisible(); }))
        << "the reply to the reply is shown";
    // Two replies are shown but only one has a menu, in line with only one of them being the
    // student's own.
    EXPECT_EQ(card->replyOverflowButtons().size(), 1u);
    card->replyEditor()->setPlainText("Done twice today.");
    // Nothing waits between sending and the checks below, so the third line comes from the page
    // itself and not from the server's answer. The editor is emptied in the same step.
    card->sendReply();
    ASSERT_EQ(card->replyLines().size(), 3);
    EXPECT_TRUE(card->replyLines()[2].startsWith("You replied ")) << "shown at once as the student's";
    EXPECT_EQ(card->repliesToggleText(), "3 replies");
    EXPECT_TRUE(card->replyEditor()->toPlainText().isEmpty());
    // The student's page has no enrolment id, and the request path carries 0 in its place.
    ASSERT_TRUE(waitFor([&] { return !server->requestsTo("POST", "/classroom/self/enrollments/0/replies").empty(); }));
    // Leaves time for the server's answer to be taken into the card; the line must still say "You"
    // afterwards and not switch to the student's name.
    settle(300);
    EXPECT_TRUE(card->replyLines()[2].startsWith("You replied ")) << "still the student's after the answer";
    screenshot(screen, "homework-student", 1100);
}

// The green play button of an assigned part opens the course page at the part's chapter and level.
TEST_F(HomeworkPagesTest, ThePlayButtonOpensTheCoursePageAtTheAssignedPart)
{
    signInAs("student@tambrix.example", "Sam Student");
    openDatabase();
    Providers::shared().provide(std::make_unique<CourseModel>(settings.get()));
    CourseModel& courses = model<CourseModel>();
    // The courses have to be loaded before the tap: the play flow looks the assigned course up
    // among the loaded ones and ends without opening a page if it is not there.
    run(CoursesApiService::getCourses(courses));
    HomeworkModel& homework = model<HomeworkModel>();
    auto* screen = push(new HomeworkScreen(homework, std::nullopt));
    run(homework.fetchOwnHomework());
    settle(200);
    ASSERT_EQ(screen->cards().size(), 1u);
    HomeworkWidget* card = screen->cards()[0];
    ASSERT_EQ(card->assignments()->rowCount(), 2);
    // A copy, so the expected values stay valid whatever happens to the homework page and its card
    // once the course page is open.
    const HomeworkAssignmentResponse assigned = card->homework()->assignments.at(1);

    QTest::mouseClick(card->assignments()->rowButton(1), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return qobject_cast<CourseDetailScreen*>(topPage()) != nullptr; })) << "no course page opened";
    auto* page = qobject_cast<CourseDetailScreen*>(topPage());
    // The page appears first and its chapter popover later, so the popover is awaited separately
    // before the chapter and level are read.
    ASSERT_TRUE(waitFor([&] { return page->popoverOpen(); }));
    settle(400);
    EXPECT_EQ(page->course().id, assigned.courseId);
    // Assignments number chapters from 1 and the page counts them from 0, so chapter 1 is expected
    // at index 0.
    EXPECT_EQ(page->openChapterIndex(), int(assigned.chapterLevel) - 1);
    EXPECT_EQ(page->selectedLevel(), chapterLevelMatching(assigned.difficulty));
    EXPECT_FALSE(courses.chapters().empty());
    screenshot(page, "homework-play-course-page");
}

// Goes through the picker in one session: assigning a part, changing segments, filtering by tags
// on a second page, and leaving. The homework is fetched first, which gives the count of 4 in the
// title and the mark on the course that already has assigned parts.
TEST_F(HomeworkPagesTest, ThePickerFiltersBySegmentAndTagsAndAssignsParts)
{
    signInAs("coach@tambrix.example", "Casey Coach");
    run(model<HomeworkModel>().fetchHomework("e-3"));
    HomeworkAssignmentScreen* picker = openPicker();
    EXPECT_EQ(picker->frame()->titleLabel()->text(), "Assignments (4/15)");
    EXPECT_EQ(namesOf(picker->courseWidgets()), QStringList({ "Beginner Grooves", "Getting Started" }));
    CourseAssignmentWidget* first = picker->courseWidgets()[0];
    EXPECT_TRUE(first->isMarked());
    EXPECT_FALSE(picker->courseWidgets()[1]->isMarked());

    first->toggle();
    ChapterAssignmentWidget* backbeat = first->chapters().at(1);
    backbeat->toggle();
    settle(200);
    const auto parts = backbeat->parts();
    ASSERT_EQ(parts.size(), 2u) << "chapter 12 has no challenging part";
    EXPECT_EQ(parts[0]->chipNames(), QStringList({ "Rock groove" }));
    EXPECT_FALSE(parts[0]->isChecked());
    // The check mark and the count change from 4 to 5 immediately; the request to the server is
    // awaited only afterwards.
    parts[0]->toggle();
    EXPECT_TRUE(parts[0]->isChecked());
    EXPECT_EQ(picker->frame()->titleLabel()->text(), "Assignments (5/15)");
    ASSERT_TRUE(waitFor([&] { return !server->requestsTo("PUT", "/classroom/self/enrollments/e-3/homework").empty(); }));
    screenshot(picker, "homework-picker", 1000);

    picker->selectSegment(AssignmentDifficulty::intermediate);
    EXPECT_EQ(namesOf(picker->courseWidgets()), QStringList({ "Intermediate Fill Workshop", "Intermediate to Advanced Fingers" }));
    EXPECT_TRUE(picker->courseWidgets()[0]->isCollapsed()) << "another course in the same place collapses";
    // "Intermediate to Advanced Fingers" contains both words, so it stays in the list when the
    // segment changes, while the other course is exchanged.
    picker->selectSegment(AssignmentDifficulty::advanced);
    EXPECT_EQ(namesOf(picker->courseWidgets()), QStringList({ "Advanced Metal", "Intermediate to Advanced Fingers" }));

    // The tag page lies on top of the picker and both use the same filter model, so each tap on a
    // chip can be checked in the picker underneath without going back.
    picker->openTags();
    settle();
    auto* tags = qobject_cast<TagsFilterScreen*>(topPage());
    ASSERT_NE(tags, nullptr);
    const auto grooves = tags->grooves()->chips();
    ASSERT_EQ(grooves.size(), 2u);
    ASSERT_EQ(grooves[1]->tag()->name, "Shuffle");
    grooves[1]->tap();
    settle(100);
    // The chips are fetched again after the tap and not taken from the earlier list, so the check
    // also holds if the widget has rebuilt them.
    EXPECT_TRUE(tags->grooves()->chips()[1]->isSelected());
    EXPECT_TRUE(tags->grooves()->chips()[1]->showsCheckMark());
    EXPECT_TRUE(picker->courseWidgets().empty());
    EXPECT_TRUE(picker->emptyText()->isVisibleTo(picker)) << "a tag on no chapter leaves only the notice";
    // Clearing removes the tags but keeps the segment, so the two advanced courses return.
    tags->grooves()->clearAll();
    settle(100);
    EXPECT_EQ(picker->courseWidgets().size(), 2u);
    tags->fills()->chips().at(0)->tap();
    settle(100);
    EXPECT_EQ(namesOf(picker->courseWidgets()), QStringList({ "Advanced Metal" })) << "only chapters carrying the fill";

    navigator->pop();
    settle();
    // The first pop closed the tag page and the next one closes the picker. The QPointer turns
    // null when the picker is destroyed, which a plain pointer could not show.
    QPointer<QWidget> closing(picker);
    navigator->pop();
    ASSERT_TRUE(waitFor([&] {
        // Deferred deletions are sent by hand on each round, so the wait does not depend on an
        // event loop to destroy the popped page.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closing.isNull();
    }));
    EXPECT_TRUE(model<SkillTagFilterModel>().selectedTags().empty()) << "leaving the picker ends the selection";
}

// The homework pages in the tab column at both window sizes and in three languages: the teacher's active and
// archived homework, the assignment picker with a course opened, its tag filter, and the student's homework
// with its replies open.
TEST_F(HomeworkPagesTest, EveryHomeworkPageFitsItsColumn)
{
    signInAs("coach@tambrix.example", "Casey Coach");
    HomeworkModel& homework = model<HomeworkModel>();
    run(homework.fetchHomework("e-3"));
    // Filled by the builders below and read by the steps that follow them, so a page must be built
    // before its step runs. Each build overwrites the pointer, which then refers to the latest
    // page.
    HomeworkScreen* screen = nullptr;
    HomeworkAssignmentScreen* picker = nullptr;
    const auto settled = [this] { settle(400); };
    tambrix::test::checkLayouts({
        { "homework-teacher-active", [&](QWidget* host) { return new HomeworkScreen(homework, QStringLiteral("e-3"), host); },
            settled, true },
        { "homework-teacher-archived",
            [&](QWidget* host) { return screen = new HomeworkScreen(homework, QStringLiteral("e-3"), host); },
            [&] {
                screen->selectSegment(HomeworkListType::archived);
                settle(200);
                // The last archived card is the older homework, the one that has a reply to show.
                screen->cards().back()->setRepliesOpen(true);
                settle(400);
            },
            true },
        { "homework-picker", [&](QWidget* host) { return picker = new HomeworkAssignmentScreen(homework, nullptr, {}, host); },
            [&] {
                // Waits for the courses as well as the end of loading, because the next line takes
                // the first one. The chapter is opened only after its course has been opened and
                // has settled.
                waitFor([&] { return !picker->isLoading() && !picker->courseWidgets().empty(); });
                picker->courseWidgets()[0]->toggle();
                settle(200);
                picker->courseWidgets()[0]->chapters().at(1)->toggle();
                settle(400);
            },
            true },
        { "homework-tags", [&](QWidget* host) { return new TagsFilterScreen(model<SkillTagFilterModel>(), host); },
            [&] {
                waitFor([&] { return model<SkillTagFilterModel>().allTags().has_value(); });
                settle(400);
            },
            true },
    });

    // The student's page is checked in a second run, because the sign-in applies to the whole app;
    // the teacher's pages have to be finished before it changes. The model is then asked for again
    // and loaded with the student's own homework.
    signInAs("student@tambrix.example", "Sam Student");
    HomeworkModel& own = model<HomeworkModel>();
    run(own.fetchOwnHomework());
    tambrix::test::checkLayouts({
        { "homework-student", [&](QWidget* host) { return screen = new HomeworkScreen(own, std::nullopt, host); },
            [&] {
                settle(200);
                screen->cards().front()->setRepliesOpen(true);
                settle(400);
            },
            true },
    });
}
