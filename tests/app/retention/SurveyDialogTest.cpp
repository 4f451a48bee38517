/*
 * Drives the survey popup through its widgets and checks what its controller records, shows and
 * sends. Most tests open the dialog as a popup, move on with the bottom bar's main button and read
 * the result from the controller's state, its recorded answers or the request that the test server
 * journalled. Six questions lie between the introduction and the comments, so a walk through the
 * survey takes one press to start, one for each question and one to send. Where the widgets don't
 * matter the controller is pressed directly, and one test builds controllers without a dialog to
 * choose the moment at which an answer arrives.
 */
#include "LayoutCheck.h"
#include "RetentionFixture.h"

#include "widgets/elements/LimitedPlainTextEdit.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/onboarding/OnboardingBackButton.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/retention/PromptTextBox.h"
#include "widgets/retention/SurveyCheckboxOption.h"
#include "widgets/retention/SurveyDialog.h"
#include "widgets/retention/SurveyProgressWidget.h"
#include "widgets/retention/SurveyRadioOption.h"
#include "utils/SchedulerDelay.h"
#include "utils/navigation/PageRoute.h"
#include "utils/navigation/TambrixNavigator.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Json = AccountServerProcess::Json;

class SurveyDialogTest : public RetentionFixture
{
protected:
    // With the default argument the services are left empty; a test passes its own to replace
    // them. The tests use the returned pointer but never delete it.
    SurveyDialog* open(SurveyController::Services services = {})
    {
        auto* dialog = new SurveyDialog(SurveyType::active, std::move(services));
        showPopup(dialog);
        return dialog;
    }
    static void pressMain(SurveyDialog* dialog) { dialog->bottomBar()->mainButton()->click(); }
    static bool mainEnabled(SurveyDialog* dialog) { return dialog->bottomBar()->mainButton()->isEnabled(); }
    // Clicks the option with exactly this text. A text that matches none is passed over in
    // silence, which lets a caller try tick and choose in turn without knowing the kind of the
    // question.
    static void tick(SurveyDialog* dialog, const QString& option)
    {
        for (SurveyCheckboxOption* view : dialog->checkboxOptions())
            if (view->optionText() == option)
                view->click();
    }
    // The radio counterpart of tick, equally silent when nothing matches. The click goes to the
    // button inside the option, not to the option widget.
    static void choose(SurveyDialog* dialog, const QString& option)
    {
        for (SurveyRadioOption* view : dialog->radioOptions())
            if (view->text() == option)
                view->button()->click();
    }
    // From the introduction to the comments, the first option of each question chosen.
    static void answerEveryQuestion(SurveyDialog* dialog)
    {
        // Leaves the introduction, so that currentQuestion() in the first pass of the loop is the
        // first question.
        dialog->controller().mainPressed();
        for (int i = 0; i < 6; ++i)
        {
            // Fetched anew in each pass and used only before the press below, because that press
            // moves the controller on to another question.
            const SurveyQuestion& question = dialog->controller().currentQuestion();
            if (question.type == QuestionType::radio)
                dialog->controller().tapRadio(question.answers.front());
            else
                dialog->controller().tapCheckbox(question.answers.front());
            // In the sixth pass this press leaves the last question for the comments, the state
            // that callers assert or rely on.
            dialog->controller().mainPressed();
        }
    }
    // The free text belongs to the last checkbox option. Call this only while a checkbox question
    // is shown: back() on an empty list is undefined.
    static QLineEdit* otherField(SurveyDialog* dialog) { return dialog->checkboxOptions().back()->field(); }
};

TEST_F(SurveyDialogTest, TheProgressBarCountsEightSegments)
{
    SurveyDialog* dialog = open();
    const auto filled = [&] { return dialog->progress()->filledSegments(); };
    // One segment for the introduction, six for the questions and one for the comments. The
    // introduction already fills the first, so a question with index i fills i + 2: index 0 gives
    // 2, index 5 gives 7.
    EXPECT_EQ(dialog->progress()->steps(), 8);
    EXPECT_EQ(filled(), 1);
    EXPECT_EQ(dialog->bottomBar()->mainTitle(), "Take the Survey");
    pressMain(dialog);
    EXPECT_EQ(filled(), 2);
    // Five passes take the dialog from index 0 to index 5. The last question is answered after the
    // loop, so that its own count can be checked first.
    for (int question = 1; question < 6; ++question)
    {
        // An empty radio list is the sign of a checkbox question.
        if (!dialog->radioOptions().empty())
            dialog->radioOptions().front()->button()->click();
        else
            dialog->checkboxOptions().front()->click();
        pressMain(dialog);
    }
    EXPECT_EQ(dialog->controller().questionIndex(), 5);
    EXPECT_EQ(filled(), 7);
    dialog->radioOptions().front()->button()->click();
    pressMain(dialog);
    EXPECT_EQ(dialog->controller().state(), SurveyScreenState::feedback);
    EXPECT_EQ(filled(), 8);
}

TEST_F(SurveyDialogTest, TheFreeAnswerOfACheckboxQuestion)
{
    SurveyDialog* dialog = open();
    pressMain(dialog);
    choose(dialog, "Neutral");
    pressMain(dialog);
    // Asserted, not just expected, because the steps below reach for checkbox options that a radio
    // question wouldn't have.
    ASSERT_EQ(dialog->controller().currentQuestion().type, QuestionType::checkbox);
    // With nothing ticked a checkbox question can't be left.
    EXPECT_FALSE(mainEnabled(dialog));
    // Only "Other:" with an empty text: Continue is enabled and records the marker itself.
    tick(dialog, "Other:");
    EXPECT_TRUE(mainEnabled(dialog));
    pressMain(dialog);
    ASSERT_EQ(dialog->controller().recordedAnswers().size(), 2u);
    EXPECT_EQ(dialog->controller().recordedAnswers()[1].answers, QStringList({ "Other:" }));

    // Question 3: a ticked option and a typed free answer, which ticks "Other:" by itself.
    tick(dialog, "Popular songs");
    // keyClicks delivers its keys straight to the given widget, so typing alone would not show who
    // has the focus. It is set here and checked after the typing, to show that ticking "Other:" by
    // itself doesn't take it from the field.
    otherField(dialog)->setFocus();
    QTest::keyClicks(otherField(dialog), "Brushes");
    EXPECT_TRUE(dialog->controller().checkboxChoices().contains("Other:"));
    EXPECT_TRUE(otherField(dialog)->hasFocus());
    pressMain(dialog);
    ASSERT_EQ(dialog->controller().recordedAnswers().size(), 3u);
    // The typed text is recorded in place of the marker, although the choices still hold "Other:".
    // At question 2, where the text was empty, the marker itself was recorded.
    EXPECT_EQ(dialog->controller().recordedAnswers()[2].answers, QStringList({ "Popular songs", "Brushes" }));

    // Back from question 4 (nothing chosen: nothing recorded) to 3 restores the free answer in its field.
    dialog->backButton()->click();
    // The index counts from zero, so 2 is question 3.
    EXPECT_EQ(dialog->controller().questionIndex(), 2);
    EXPECT_EQ(dialog->controller().checkboxChoices(), QStringList({ "Popular songs", "Other:" }));
    EXPECT_EQ(otherField(dialog)->text(), "Brushes");
    EXPECT_TRUE(dialog->checkboxOptions().back()->isSelected());
    // Going back also took the record of question 3 out again: of three records, those of
    // questions 1 and 2 remain.
    EXPECT_EQ(dialog->controller().recordedAnswers().size(), 2u);
    // Emptying the text unticks "Other:".
    otherField(dialog)->clear();
    // QLineEdit emits textEdited for typing but not for clear(). A letter typed and deleted again
    // makes the text end up empty through a user's edit.
    QTest::keyClick(otherField(dialog), Qt::Key_A);
    QTest::keyClick(otherField(dialog), Qt::Key_Backspace);
    EXPECT_EQ(dialog->controller().checkboxChoices(), QStringList({ "Popular songs" }));
    // Back on the first question goes to the introduction; Escape there does nothing.
    dialog->backButton()->click();
    dialog->backButton()->click();
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog->controller().state(), SurveyScreenState::intro);
}

TEST_F(SurveyDialogTest, TheAnswersGoToTheServerWithEmptyComments)
{
    signIn();
    // Emptied after signing in, so that the single request counted below belongs to this survey.
    server->clearJournal();
    SurveyDialog* dialog = open();
    pressMain(dialog);
    // One pick for each question, in the order in which the questions come.
    const std::vector<QString> picks { "Satisfied", "Free Play", "Popular songs", "Neutral", "Easy", "Daily" };
    for (const QString& pick : picks)
    {
        // Both helpers are called for each pick; the one for the other kind of question finds no
        // match and does nothing.
        choose(dialog, pick);
        tick(dialog, pick);
        pressMain(dialog);
    }
    ASSERT_EQ(dialog->controller().state(), SurveyScreenState::feedback);
    EXPECT_EQ(dialog->commentsBox()->editor()->placeholderText(), "(Optional)");
    EXPECT_TRUE(mainEnabled(dialog));
    pressMain(dialog);
    EXPECT_EQ(dialog->controller().state(), SurveyScreenState::sending);
    // The answer comes from the server process, so the state is polled, while the sending state
    // above is checked straight after the press.
    ASSERT_TRUE(waitFor([&] { return dialog->controller().state() == SurveyScreenState::finished; }));
    const auto sent = server->requestsTo("POST", "/users/self/finish-survey");
    ASSERT_EQ(sent.size(), 1u);
    // The journal keeps the request's body as a string inside its own JSON, hence the second
    // parse.
    const Json body = Json::parse(sent[0]["body"].get<std::string>());
    ASSERT_EQ(body["questions"].size(), 6u);
    // Compared as text, so the order of the keys counts too: "question" stands before "answers".
    EXPECT_EQ(body["questions"][1].dump(), R"json({"question":"Which features do you use the most? (Check all that apply)","answers":["Free Play"]})json");
    // Comments left empty travel as an empty string, not as null.
    EXPECT_EQ(body["feedback"], "");
    EXPECT_TRUE(dialog->shownTexts().contains("🎉"));
}

TEST_F(SurveyDialogTest, AHugePasteIntoTheCommentsIsCutToTheLimitAndSentSo)
{
    // Ten megabytes without a line break, as a careless paste brings them: the field takes what fits, the
    // typing after it is refused, and the request carries no more than the limit.
    signIn();
    server->clearJournal();
    SurveyDialog* dialog = open();
    answerEveryQuestion(dialog);
    ASSERT_EQ(dialog->controller().state(), SurveyScreenState::feedback);
    QPlainTextEdit* comments = dialog->commentsBox()->editor();
    constexpr int limit = LimitedPlainTextEdit::defaultMaxLength;
    // 10 * 1024 * 1024 is 10,485,760 characters. They are all 'w', so that an 'x' typed later can
    // be told apart from the paste.
    QApplication::clipboard()->setText(QString(10 * 1024 * 1024, QChar('w')));
    comments->setFocus();
    comments->paste();
    EXPECT_EQ(comments->toPlainText().size(), limit);
    QTest::keyClick(comments, Qt::Key_X);
    // Return would add a line break, which toPlainText() counts as a character, so it has to be
    // refused at the limit just as the letter is.
    QTest::keyClick(comments, Qt::Key_Return);
    EXPECT_EQ(comments->toPlainText().size(), limit);
    // Backspace frees one place and the next letter takes it, so the text ends in "wx" and is as
    // long as the limit again.
    QTest::keyClick(comments, Qt::Key_Backspace);
    QTest::keyClick(comments, Qt::Key_X);
    EXPECT_TRUE(comments->toPlainText().endsWith("wx")) << "typing goes on once there is room";
    // The clipboard outlives the test, so the ten megabytes are not left in it for the next one.
    QApplication::clipboard()->clear();

    pressMain(dialog);
    ASSERT_TRUE(waitFor([&] { return dialog->controller().state() == SurveyScreenState::finished; }));
    const auto sent = server->requestsTo("POST", "/users/self/finish-survey");
    ASSERT_EQ(sent.size(), 1u);
    // std::string counts bytes. The text holds only ASCII letters, one byte each in UTF-8, so the
    // byte count equals the limit in characters.
    EXPECT_EQ(Json::parse(sent[0]["body"].get<std::string>())["feedback"].get<std::string>().size(), size_t(limit));
}

TEST_F(SurveyDialogTest, FailuresAndLateAnswers)
{
    struct Case
    {
        const char* name;
        Json fault;
        // Milliseconds to step the scheduler before the outcome is checked. Zero means that the
        // answer itself decides, and the state is polled instead.
        int wait;
        SurveyScreenState expected;
    };
    signIn();
    // A plain false is a usable answer and fails the survey as soon as it arrives. "true" in
    // quotes is a JSON string, not a boolean, so it counts as no answer, like the request that
    // hangs; both fail only when 5000 ms have passed.
    const std::vector<Case> cases {
        { "false", { { "path", "/users/self/finish-survey" }, { "kind", "malformed" }, { "status", 200 }, { "body", "false" } }, 0,
            SurveyScreenState::failed },
        { "text", { { "path", "/users/self/finish-survey" }, { "kind", "malformed" }, { "status", 200 }, { "body", "\"true\"" } }, 5000,
            SurveyScreenState::failed },
        { "hung", { { "path", "/users/self/finish-survey" }, { "kind", "hang" } }, 5000, SurveyScreenState::failed },
    };
    for (const Case& c : cases)
    {
        // Armed before the survey is sent and cleared at the end of the pass, so each case meets
        // its own fault alone.
        server->armFault(c.fault);
        SurveyDialog* dialog = open();
        answerEveryQuestion(dialog);
        dialog->controller().mainPressed();
        ASSERT_EQ(dialog->controller().state(), SurveyScreenState::sending) << c.name;
        if (c.wait == 0)
            EXPECT_TRUE(waitFor([&] { return dialog->controller().state() == c.expected; })) << c.name;
        else
        {
            // Whether or not the unusable answer has arrived, the dialog waits for the five seconds.
            EXPECT_EQ(dialog->controller().state(), SurveyScreenState::sending) << c.name;
            advance(c.wait);
            EXPECT_EQ(dialog->controller().state(), c.expected) << c.name;
        }
        // Compares two truths: the message is shown exactly when the state is failed.
        EXPECT_EQ(dialog->controller().state() == SurveyScreenState::failed,
            dialog->shownTexts().contains("Something went wrong, please contact customer support.")) << c.name;
        server->clearFaults();
        dialog->controller().mainPressed();
        advance(400);
    }
}

TEST_F(SurveyDialogTest, ALateTrueReplacesTheFailureAndAnAnswerAfterClosingChangesNothing)
{
    // One callback for each survey sent, in the order of sending: index 0 belongs to the first
    // controller, index 1 to the one that is dismissed.
    std::vector<std::function<void(bool)>> pending;
    SurveyController::Services services {};
    // Stands in for the server. The coroutine sends nothing and waits until the test hands it an
    // answer through the callback.
    services.sendSurvey = [&](SurveyRequest) -> QCoro::Task<bool> {
        bool answer = false;
        bool arrived = false;
        // The callback writes to locals of the waiting coroutine, so it may only be called before
        // that coroutine has returned.
        pending.push_back([&answer, &arrived](bool value) {
            answer = value;
            arrived = true;
        });
        // The flag is looked at every 100 ms of scheduler time, which is why the test advances by
        // 100 after each answer before it checks the state.
        while (!arrived)
            co_await SchedulerDelay { Scheduler::shared(), std::chrono::milliseconds(100) };
        co_return answer;
    };
    // Eight presses in all: one leaves the introduction, six answer the questions and the last
    // sends the survey from the comments.
    const auto toSending = [](SurveyController& survey) {
        survey.mainPressed();
        for (int i = 0; i < 6; ++i)
        {
            survey.tapRadio(survey.currentQuestion().answers.front());
            survey.mainPressed();
        }
        survey.mainPressed();
    };
    SurveyController survey(SurveyType::active, services);
    toSending(survey);
    // The five seconds run out and the survey fails, but the coroutine goes on waiting, so a true
    // can still arrive afterwards.
    advance(5000);
    EXPECT_EQ(survey.state(), SurveyScreenState::failed);
    ASSERT_EQ(pending.size(), 1u);
    pending[0](true);
    advance(100);
    EXPECT_EQ(survey.state(), SurveyScreenState::finished);

    SurveyController closed(SurveyType::active, services);
    toSending(closed);
    closed.dismiss();
    pending[1](true);
    advance(100);
    // The state stays as it was at dismissal, although the answer has had its 100 ms to come
    // through.
    EXPECT_EQ(closed.state(), SurveyScreenState::sending);
}

TEST_F(SurveyDialogTest, Screenshot)
{
    SurveyDialog* dialog = open();
    pressMain(dialog);
    choose(dialog, "Satisfied");
    pressMain(dialog);
    tick(dialog, "Sheet Music");
    tick(dialog, "Free Play");
    saveArtefact(grab(&window), "survey-checkbox-question.png");
    // Checked by position: the option at index 3 is one of the two ticked above, the first option
    // is neither.
    EXPECT_TRUE(dialog->checkboxOptions()[3]->isSelected());
    EXPECT_FALSE(dialog->checkboxOptions()[0]->isSelected());
}

} // namespace

namespace {

// The survey's first three steps as a popup over a page, at both window sizes and in three languages.
TEST_F(SurveyDialogTest, EveryStepFitsItsPopup)
{
    std::vector<tambrix::test::LayoutPage> pages;
    // Each page is built from scratch and walked to its step: 0 is the introduction, 1 the first
    // question, 2 the second.
    for (int step = 0; step < 3; ++step)
        pages.push_back({ QStringLiteral("survey-step-%1").arg(step),
                          [this, step](QWidget* host) {
                              auto* navigator = new Navigator(host);
                              auto* below = new QLabel(QStringLiteral("page"));
                              navigator->push(new PageRoute(below));
                              QApplication::processEvents();
                              auto* dialog = new SurveyDialog(SurveyType::active, {});
                              TambrixNavigator::showPopup(below, dialog);
                              // Twenty frames of 16 ms, 320 ms in all, pass before the dialog is
                              // pressed.
                              for (int i = 0; i < 20; ++i)
                                  advance(16);
                              if (step >= 1)
                                  pressMain(dialog);
                              if (step >= 2)
                              {
                                  // The text is read from the option itself, because a literal
                                  // would match in only one of the languages.
                                  choose(dialog, dialog->radioOptions().front()->text());
                                  pressMain(dialog);
                              }
                              return navigator;
                          },
                          [this] {
                              for (int i = 0; i < 20; ++i)
                                  advance(16);
                          } });
    tambrix::test::checkLayouts(pages);
}

} // namespace
