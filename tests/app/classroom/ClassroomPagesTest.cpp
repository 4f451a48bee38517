// The teacher's classroom pages against the account server's double: the grid with a tile of each status,
// the invitation form's checks and answers, and the student page of an accepted and an invited student.
#include "ClassroomPageFixture.h"

#include "models/provider/ActivityModel.h"
#include "screens/activity/ActivityScreen.h"
#include "models/enums/utils/TambrixTextInputExtension.h"
#include "widgets/PageScaffold.h"
#include "widgets/profile/ProfilePictureWidget.h"
#include "screens/classroom/AddStudentScreen.h"
#include "screens/classroom/ClassroomPages.h"
#include "screens/classroom/HomeworkScreen.h"
#include "widgets/profile/ProfileCardHooks.h"
#include "screens/classroom/ClassroomScreen.h"
#include "screens/classroom/StudentScreen.h"
#include "screens/profile/ProfileScreen.h"
#include "widgets/account/ValidationWidget.h"
#include "widgets/classroom/AddStudentWidget.h"
#include "widgets/classroom/HomeworkActivityWidget.h"
#include "widgets/classroom/StudentActivityWidget.h"
#include "widgets/classroom/StudentGridItemWidget.h"
#include "widgets/classroom/StudentHomeworkWidget.h"
#include "widgets/classroom/StudentLockedWidget.h"
#include "widgets/classroom/StudentProfileActionWidget.h"
#include "widgets/classroom/StudentProfileWidget.h"
#include "widgets/classroom/TeacherWidget.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/elements/TambrixTextField.h"

#include <QLineEdit>

// Each test starts signed in as a teacher with empty models. The helpers open pages and wait for
// the server's data, so tests can check widgets straight away.
class ClassroomPagesTest : public ClassroomPageFixture
{
protected:
    void SetUp() override
    {
        ClassroomPageFixture::SetUp();
        signInAs("coach@tambrix.example", "Casey Coach");
    }

    // The page is pushed before the fetch, so the grid fills through the model's notification, as
    // it would for a user who is already looking at it.
    ClassroomScreen* openClassroom()
    {
        auto* screen = push(new ClassroomScreen(model<ClassroomModel>(), model<UserModel>()));
        run(model<ClassroomModel>().fetchStudents());
        settle(200);
        return screen;
    }

    // Returns a copy of the listed entry. An unknown id records a failure and gives an empty
    // entry, so the test carries on instead of stopping here.
    ShortStudentEnrollmentResponse enrolment(const QString& id)
    {
        for (const ShortStudentEnrollmentResponse& entry : model<ClassroomModel>().enrollments())
            if (entry.id == id)
                return entry;
        ADD_FAILURE() << "no enrolment " << id.toStdString();
        return {};
    }

    StudentScreen* openStudent(const QString& id)
    {
        // Fetched only when the list is empty, so opening a student after the classroom does not
        // repeat the request.
        if (model<ClassroomModel>().enrollments().empty())
            run(model<ClassroomModel>().fetchStudents());
        auto* screen = push(new StudentScreen(enrolment(id), StudentGridItemWidget::heroTag(0), model<ClassroomModel>()));
        // The page starts from the short list entry and loads the full record itself; its detail
        // stays empty until that answer arrives.
        EXPECT_TRUE(waitFor([screen] { return screen->detail().has_value(); }));
        settle(200);
        return screen;
    }

    // Only fills in the form. The test sends it, so it can choose the button, the Return key or a
    // direct call and set up faults first.
    AddStudentScreen* openForm(const QString& name, const QString& email)
    {
        auto* form = push(new AddStudentScreen(model<ClassroomModel>()));
        form->nameField()->setText(name);
        form->emailField()->setText(email);
        return form;
    }
};

TEST_F(ClassroomPagesTest, TheGridShowsEachStatusInServerOrderAndEndsInTheAddTile)
{
    // Pushed directly instead of through openClassroom, because the state before the first fetch
    // is checked here.
    auto* screen = push(new ClassroomScreen(model<ClassroomModel>(), model<UserModel>()));
    EXPECT_TRUE(screen->tiles().empty()) << "before the list arrives only the add tile";
    EXPECT_EQ(screen->cellOf(screen->addTile()), std::make_pair(0, 0));

    run(model<ClassroomModel>().fetchStudents());
    settle(200);
    EXPECT_EQ(screen->teacher()->nameText(), "Casey Coach");
    EXPECT_EQ(screen->frame()->titleLabel()->text(), "Classroom");
    QStringList shown;
    for (StudentGridItemWidget* tile : screen->tiles())
    {
        shown.push_back(tile->nameText() + ": " + tile->statusText());
        EXPECT_EQ(tile->height(), ClassroomScreen::tileHeight);
    }
    EXPECT_EQ(shown, QStringList({ "Tara Today: Active today", "Yuri Yesterday: Active yesterday", "Devon Daysago: Active 3 days ago",
                         "Nina Notactive: Not active", "Ian Invitee: Invited" }));
    // Cells are given as row and column, with three to a row. The tile at index 3 therefore starts
    // row 1, the one at index 4 takes column 1, and the add tile gets column 2.
    EXPECT_EQ(screen->cellOf(screen->tiles()[3]), std::make_pair(1, 0));
    EXPECT_EQ(screen->cellOf(screen->addTile()), std::make_pair(1, 2)) << "the add tile follows the last student";
    screenshot(screen, "classroom-grid");

    screen->tiles()[0]->open();
    settle();
    auto* student = qobject_cast<StudentScreen*>(topPage());
    ASSERT_NE(student, nullptr);
    // The student page must carry the tag of the tile that opened it, here index 0.
    EXPECT_EQ(student->profile()->picture()->options().heroTag, "profile0");
    // Back to the grid, where the add tile is clicked next.
    navigator->pop();
    settle();
    screen->addTile()->button()->click();
    settle();
    EXPECT_NE(qobject_cast<AddStudentScreen*>(topPage()), nullptr);
}

TEST_F(ClassroomPagesTest, TheInvitationChecksTheNameFirstAndShowsTheServersState)
{
    openClassroom();
    // Only the name is missing; the address is filled in. The error must therefore come from the
    // name's check, and no request may have been sent.
    AddStudentScreen* form = openForm("", "new.drummer@tambrix.example");
    form->emailField()->lineEdit()->setFocus();
    QTest::keyClick(form->emailField()->lineEdit(), Qt::Key_Return);
    settle(200);
    ASSERT_TRUE(form->formError().has_value());
    EXPECT_EQ(form->formError(), TambrixTextInputExtension::validator(TambrixTextInput::name, QString())) << "the name's check stops the invitation";
    EXPECT_EQ(form->banner()->state(), form->formError());
    EXPECT_TRUE(server->requestsTo("POST", "/classroom/self/invite").empty());
    form->banner()->closeButton()->click();
    EXPECT_FALSE(form->formError().has_value());

    // Both texts pass the form's own checks this time, so the error that follows is the server's
    // answer: this address already belongs to a student.
    form->nameField()->setText("Tara Again");
    form->emailField()->setText("tara@tambrix.example");
    form->sendInvite();
    ASSERT_TRUE(waitFor([form] { return form->formError().has_value(); }));
    EXPECT_EQ(*form->formError(), FormValidationState::studentAlreadyExist);
    EXPECT_EQ(form->nameField()->text(), "Tara Again") << "the texts stay";
    EXPECT_EQ(topPage(), form);

    // A code without a form state shows no banner.
    server->armFault({ { "path", "/classroom/self/invite" }, { "kind", "status" }, { "status", 400 }, { "code", "some-new-code" }, { "times", 1 } });
    form->emailField()->setText("fresh@tambrix.example");
    form->sendInvite();
    // The second request is this one, after the refused one for Tara. The attempt with the empty
    // name was never sent and does not count.
    ASSERT_TRUE(waitFor([&] { return server->requestsTo("POST", "/classroom/self/invite").size() == 2; }));
    // Gives a banner time to appear, so that its absence means something.
    settle(300);
    EXPECT_FALSE(form->formError().has_value());

    // The fault was armed for one request, so sending the same form again succeeds.
    form->sendInvite();
    ASSERT_TRUE(waitFor([&] { return topPage() != form; }));
    settle();
    EXPECT_TRUE(toastMessages().contains("Tara Again Invited"));
    EXPECT_EQ(model<ClassroomModel>().enrollments().back().fullName, "Tara Again");
}

TEST_F(ClassroomPagesTest, AnInvitationAnsweredAfterTheFormClosedShowsNoToast)
{
    auto* classroom = openClassroom();
    AddStudentScreen* form = openForm("Late Larry", "larry@tambrix.example");
    // The answer cannot come before the event loop runs again, so the page is gone by then.
    form->sendInvite();
    navigator->pop();
    // Five students plus Larry make six: closing the form does not cancel the request, and the
    // shared model still adds him to the grid.
    ASSERT_TRUE(waitFor([&] { return classroom->tiles().size() == 6; }));
    settle();
    // If the late answer closed a page again, it would take the classroom away, as the form is no
    // longer on top.
    EXPECT_EQ(topPage(), classroom) << "no second closing";
    EXPECT_FALSE(toastMessages().contains("Late Larry Invited"));
    EXPECT_EQ(classroom->tiles().back()->nameText(), "Late Larry");
}

TEST_F(ClassroomPagesTest, AnAcceptedStudentShowsActivityAndHomeworkFigures)
{
    StudentScreen* screen = openStudent("e-3");
    EXPECT_TRUE(screen->isAccepted());
    EXPECT_TRUE(screen->profile()->joinedText().startsWith("Joined: ")) << screen->profile()->joinedText().toStdString();
    EXPECT_TRUE(screen->actions()->viewProfileButton()->isButtonEnabled());
    ASSERT_NE(screen->activityTile(), nullptr);
    ASSERT_NE(screen->homeworkTile(), nullptr);
    EXPECT_EQ(screen->lockedCard(), nullptr);

    const auto activities = screen->homeworkTile()->activities();
    ASSERT_EQ(activities.size(), 4u);
    // The expected texts and colours of one activity. In the widget's values, index 0 is the play
    // time, 1 the timing and 2 the dynamics.
    struct Row
    {
        QString timing;
        QColor timingColour;
        QString dynamics;
        QColor dynamicsColour;
        QColor playtimeColour;
    };
    // QColor ignores the alpha byte of a plain integer, and name() gives lower-case hex without
    // alpha. The style sheets are therefore searched for #2f8400 and #d50000.
    const QColor green(0xFF2F8400), red(213, 0, 0);
    // Each figure is coloured on its own, as in the last row, where 99% timing is green beside 30%
    // dynamics in red. For dynamics, 59% is red and 60% is green, so these rows hold both sides of
    // the limit.
    const std::vector<Row> expected { { "82%", green, "64%", green, green }, { "45%", red, "59%", red, red },
        { "100%", green, "60%", green, green }, { "99%", green, "30%", red, green } };
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const auto& values = activities[i]->values();
        EXPECT_EQ(values[1]->text(), expected[i].timing) << i;
        EXPECT_EQ(values[2]->text(), expected[i].dynamics) << i;
        EXPECT_TRUE(values[0]->styleSheet().contains(expected[i].playtimeColour.name())) << i;
        EXPECT_TRUE(values[1]->styleSheet().contains(expected[i].timingColour.name())) << i;
        EXPECT_TRUE(values[2]->styleSheet().contains(expected[i].dynamicsColour.name())) << i;
    }
    screenshot(screen, "classroom-student", 1500);

    // The activity page must be about this enrolment and not the signed-in teacher, and it opens
    // on the week.
    screen->activityTile()->tap();
    settle();
    auto* activity = qobject_cast<ActivityScreen*>(topPage());
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->model().studentId(), QString("e-3"));
    EXPECT_EQ(activity->model().activityType(), ActivityType::week);
}

TEST_F(ClassroomPagesTest, AnInvitedStudentIsLockedAndCanBeRemoved)
{
    StudentScreen* screen = openStudent("e-7");
    EXPECT_EQ(screen->profile()->joinedText(), "Invited");
    EXPECT_FALSE(screen->actions()->viewProfileButton()->isButtonEnabled());
    // The locked card replaces both figure tiles. An accepted student has the tiles and no card,
    // so the two are never shown together.
    EXPECT_NE(screen->lockedCard(), nullptr);
    EXPECT_EQ(screen->activityTile(), nullptr);
    EXPECT_EQ(screen->homeworkTile(), nullptr);
    screenshot(screen, "classroom-student-invited");

    // Clicking only opens a dialog, and the request waits for its confirm button. The title
    // depends on the status: an invited student gives "Remove Invitation", an accepted one "Remove
    // Student".
    screen->actions()->removeButton()->click();
    settle();
    ConfirmationDialog* dialog = shownDialog("removeStudentConfirmationDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->record().title, "Remove Invitation");
    dialog->findChild<TambrixButton*>("confirmButton")->click();
    // The page closes by itself once the removal has succeeded; the model must then have dropped
    // the entry as well.
    ASSERT_TRUE(waitFor([&] { return topPage() != screen; }));
    EXPECT_EQ(server->requestsTo("DELETE", "/classroom/self/enrollments/e-7").size(), 1u);
    for (const auto& entry : model<ClassroomModel>().enrollments())
        EXPECT_NE(entry.id, "e-7");
}

TEST_F(ClassroomPagesTest, ViewProfileEndsItsLoadingAfterAFailureAndOpensTheProfile)
{
    StudentScreen* screen = openStudent("e-4");
    // The profile is requested by user id, not by enrolment id, and the user id is known only from
    // the loaded detail.
    const QString userId = *screen->detail()->userId;
    // Armed for one request, so the first viewProfile fails and the second goes through.
    server->armFault({ { "path", "/users/" + userId.toStdString() + "/profile" }, { "kind", "status" }, { "status", 500 }, { "code", "x" }, { "times", 1 } });
    screen->viewProfile();
    ASSERT_TRUE(waitFor([&] { return !screen->actions()->viewProfileButton()->isLoading(); }));
    EXPECT_EQ(topPage(), screen) << "no page after a failed fetch";

    screen->viewProfile();
    ASSERT_TRUE(waitFor([&] { return qobject_cast<ProfileScreen*>(topPage()) != nullptr; }));
    EXPECT_TRUE(screen->actions()->viewProfileButton()->isLoading()) << "loading until the profile page closes";
    // The loading state covers the fetch and the whole time the profile is open, so it ends only
    // after this pop.
    navigator->pop();
    ASSERT_TRUE(waitFor([&] { return !screen->actions()->viewProfileButton()->isLoading(); }));
}

TEST_F(ClassroomPagesTest, AFailedRemovalKeepsThePageAndSaysSo)
{
    StudentScreen* screen = openStudent("e-5");
    // Limited to DELETE, so other requests to the same path are still answered normally.
    server->armFault({ { "path", "/classroom/self/enrollments/e-5" }, { "method", "DELETE" }, { "kind", "status" }, { "status", 500 }, { "code", "x" } });
    screen->actions()->removeButton()->click();
    settle();
    ConfirmationDialog* dialog = shownDialog("removeStudentConfirmationDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->record().title, "Remove Student");
    dialog->findChild<TambrixButton*>("confirmButton")->click();
    ASSERT_TRUE(waitFor([&] { return toastMessages().contains("Something went wrong"); }));
    // A failed removal shows the toast and leaves the page open, where a successful one would have
    // closed it.
    EXPECT_EQ(topPage(), screen);
}

TEST_F(ClassroomPagesTest, TheProfileCardsOpenTheRealPages)
{
    ClassroomPages::install();
    ProfileCardHooks& hooks = ProfileCardHooks::shared();
    // Called before any classroom page exists. The fetch and the page share one model, so the five
    // students appear whichever of the two is ready first.
    hooks.fetchStudents();
    hooks.openClassroom(navigator);
    settle();
    auto* classroom = qobject_cast<ClassroomScreen*>(topPage());
    ASSERT_NE(classroom, nullptr);
    ASSERT_TRUE(waitFor([classroom] { return classroom->tiles().size() == 5; })) << "the card's fetch fills the grid";
    hooks.openOwnHomework(navigator);
    settle();
    auto* homework = qobject_cast<HomeworkScreen*>(topPage());
    ASSERT_NE(homework, nullptr);
    EXPECT_EQ(homework->addButton(), nullptr) << "the own homework is the student's side";

    bool declined = false;
    // The task cannot be waited for here, because it needs an answer to the dialog that is only
    // given below.
    auto confirming = hooks.confirmDecline(navigator, [&declined] { declined = true; });
    settle();
    ConfirmationDialog* dialog = shownDialog("declineInvitationDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->record().title, "Decline Invitation");
    dialog->findChild<TambrixButton*>("confirmButton")->click();
    settle();
    EXPECT_TRUE(declined);
    // The hooks are shared across tests, so the installed pages are taken out again.
    ProfileCardHooks::reset();
}

// The own activity tab and a student's activity page count weeks from one first day: the interface
// language's (Sunday in American English), not the system's (Monday here).
TEST_F(ClassroomPagesTest, TheOwnAndAStudentsActivityAskTheSameWeekStart)
{
    // The default locale belongs to the whole process, so it is kept here and put back once the
    // request has been captured.
    const QLocale system = QLocale();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Signing in again replaces the models, so everything used from here on is created under the
    // German default.
    signInAs("coach@tambrix.example", "Casey Coach");
    ActivityScreen::provideModel();
    const int own = model<ActivityModel>().request().startOfWeekDay;

    StudentScreen* student = openStudent("e-3");
    student->openActivity();
    settle();
    auto* page = qobject_cast<ActivityScreen*>(topPage());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([this] { return !server->requestsTo("GET", "/tracking/student/e-3/days").empty(); }));
    // The recorded target includes the query string, where the week start is sent. With a value of
    // 0 the text searched for is "startOfWeekDay=0".
    const std::string asked = server->requestsTo("GET", "/tracking/student/e-3/days").back()["target"].get<std::string>();
    QLocale::setDefault(system);

    EXPECT_EQ(own, 0);
    EXPECT_NE(asked.find("startOfWeekDay=" + std::to_string(own)), std::string::npos) << asked;
}
