/*
 * Takes the review prompt through its screens with clicks and keys and checks the state, texts,
 * events and requests at each stop. An unhappy user goes from intro to review, feedback, loading
 * and finished; a happy one goes to the store page. Two clocks are in play: advance() steps the
 * scheduler behind timeouts and closing, while manualClock feeds the reported duration. A closed
 * dialog is deleted only after some scheduler time, so tests hold it in a QPointer and step 400 ms
 * before expecting null.
 */
#include "RetentionFixture.h"

#include "utils/StoreReview.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/onboarding/OnboardingBackButton.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/retention/PromptTextBox.h"
#include "widgets/retention/ReviewDialog.h"
#include "widgets/retention/StoreReviewDialog.h"
#include "widgets/retention/SurveyRadioOption.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ReviewDialogTest : public RetentionFixture
{
protected:
    ReviewDialog* open(ReviewController::Services services = {})
    {
        // Set after the caller's services are taken, so every dialog opened here reads the manual
        // clock, whatever else a test supplies.
        services.clock = &manualClock;
        auto* dialog = new ReviewDialog(std::move(services));
        showPopup(dialog);
        return dialog;
    }
    // click() does nothing on a disabled button, so a press moves on only if the screen currently
    // allows it.
    static void pressMain(ReviewDialog* dialog) { dialog->bottomBar()->mainButton()->click(); }
    static bool mainEnabled(ReviewDialog* dialog) { return dialog->bottomBar()->mainButton()->isEnabled(); }
    static QString mainTitle(ReviewDialog* dialog) { return dialog->bottomBar()->mainTitle(); }
    static void type(PromptTextBox* box, const QString& text)
    {
        box->editor()->setFocus();
        QTest::keyClicks(box->editor(), text);
    }
};

TEST_F(ReviewDialogTest, AnUnhappyUserDescribesTheProblemAndItIsSentOnce)
{
    signIn();
    // Drops the requests recorded so far, so the counts below cover only what the dialog sends.
    server->clearJournal();
    QPointer<ReviewDialog> dialog = open();
    EXPECT_EQ(analytics.names(), QStringList({ "survey_experience_presented" }));
    EXPECT_TRUE(dialog->shownTexts().contains("Enjoying Your Drumming Experience?"));
    EXPECT_EQ(mainTitle(dialog), "Continue");
    EXPECT_FALSE(mainEnabled(dialog));
    ASSERT_EQ(dialog->choices().size(), 2u);
    // Choice 1 is the unhappy answer and choice 0 the happy one; no choice is selected at first,
    // which is why the main button starts disabled.
    dialog->choices()[1]->button()->click();
    EXPECT_TRUE(dialog->choices()[1]->isSelected());
    EXPECT_FALSE(dialog->choices()[0]->isSelected());
    EXPECT_TRUE(mainEnabled(dialog));
    pressMain(dialog);
    EXPECT_EQ(analytics.events.back().name, "survey_negative_experience");
    EXPECT_EQ(dialog->controller().state(), ReviewScreenState::review);
    EXPECT_TRUE(dialog->shownTexts().contains("We're sorry you're not loving it."));
    EXPECT_EQ(mainTitle(dialog), "Send Feedback");
    pressMain(dialog);

    // Submit waits for a single character in either field; back keeps both texts.
    ASSERT_EQ(dialog->controller().state(), ReviewScreenState::feedback);
    EXPECT_EQ(mainTitle(dialog), "Submit Feedback");
    EXPECT_FALSE(mainEnabled(dialog));
    type(dialog->improvementsBox(), "M");
    EXPECT_TRUE(mainEnabled(dialog));
    type(dialog->issueBox(), "Lag");
    EXPECT_TRUE(dialog->issueBox()->editor()->hasFocus());
    // Back leads to the review screen, and the main button returns to the feedback screen, where
    // both fields must still hold their text.
    dialog->backButton()->click();
    EXPECT_EQ(dialog->controller().state(), ReviewScreenState::review);
    pressMain(dialog);
    EXPECT_EQ(dialog->issueBox()->text(), "Lag");
    EXPECT_EQ(dialog->improvementsBox()->text(), "M");

    pressMain(dialog);
    EXPECT_EQ(dialog->controller().state(), ReviewScreenState::loading);
    // With the bar hidden during loading, there is no main button on screen to submit a second
    // time.
    EXPECT_FALSE(dialog->bottomBar()->isVisible());
    // A resize rebuilds nothing that sends again.
    window.resize(900, 700);
    QApplication::processEvents();
    // The answer comes from the server in real time, so stepping the scheduler wouldn't bring it.
    ASSERT_TRUE(waitFor([&] { return dialog->controller().state() == ReviewScreenState::finished; }));
    const auto sent = server->requestsTo("POST", "/users/self/send-feedback");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(AccountServerProcess::Json::parse(sent[0]["body"].get<std::string>()).dump(), R"({"issue":"Lag","improvements":"M"})");
    EXPECT_TRUE(dialog->shownTexts().contains("Thanks for Your Feedback"));
    EXPECT_EQ(mainTitle(dialog), "Done");
    // Steps past the five-second limit on loading, so a timer left over from the request would
    // have fired and shown itself as a second request.
    advance(6000);
    EXPECT_EQ(server->requestsTo("POST", "/users/self/send-feedback").size(), 1u);

    // The duration is in whole seconds, cut and not rounded: 41,900 ms are reported as 41. The
    // 6000 ms stepped above moved the scheduler only and don't count.
    manualClock.advance(41'900);
    pressMain(dialog);
    EXPECT_EQ(analytics.events.back().name, "survey_experience_finished");
    EXPECT_EQ(analytics.events.back().parameters.value("duration").toLongLong(), 41);
    advance(400);
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(ReviewDialogTest, AHungRequestStillShowsTheThanksAfterFiveSeconds)
{
    signIn();
    // The server accepts the request but holds back its answer, so only the timeout can end the
    // loading state.
    server->armFault({ { "method", "POST" }, { "path", "/users/self/send-feedback" }, { "kind", "hang" } });
    ReviewDialog* dialog = open();
    dialog->controller().choose(ReviewResponse::negative);
    // The first press leads to the review screen and the second to the feedback screen; the third,
    // after the text is set, submits.
    pressMain(dialog);
    pressMain(dialog);
    dialog->controller().setIssueText("Crashes");
    pressMain(dialog);
    ASSERT_EQ(dialog->controller().state(), ReviewScreenState::loading);
    // Tests the limit from both sides: after 4999 ms the dialog is still loading, and one more
    // millisecond finishes it.
    advance(4999);
    EXPECT_EQ(dialog->controller().state(), ReviewScreenState::loading);
    advance(1);
    EXPECT_EQ(dialog->controller().state(), ReviewScreenState::finished);
    // The late answer (released as a failure) changes nothing.
    server->clearFaults();
    QApplication::processEvents();
    EXPECT_EQ(dialog->controller().state(), ReviewScreenState::finished);
}

TEST_F(ReviewDialogTest, AHappyUserGoesToTheReviewPageAndNoThanksCloses)
{
    int storeRequests = 0;
    ReviewController::Services services {};
    // The co_return makes this lambda a coroutine that finishes at once, so the count can be
    // checked straight after the click.
    services.openStorePage = [&](QWidget*) -> QCoro::Task<> {
        ++storeRequests;
        co_return;
    };
    QPointer<ReviewDialog> dialog = open(services);
    dialog->choices()[0]->button()->click();
    pressMain(dialog);
    EXPECT_EQ(analytics.events.back().name, "survey_positive_experience");
    EXPECT_TRUE(dialog->shownTexts().contains("Thank You for Your Support"));
    EXPECT_NE(dialog->findChild<QLabel*>("reviewStars"), nullptr);
    EXPECT_EQ(mainTitle(dialog), "Leave a Review");
    // 3000 ms on the manual clock become the duration of 3 checked below.
    manualClock.advance(3000);
    pressMain(dialog);
    EXPECT_EQ(storeRequests, 1);
    EXPECT_EQ(analytics.events.back().name, "survey_experience_finished");
    EXPECT_EQ(analytics.events.back().parameters.value("duration").toLongLong(), 3);
    advance(400);
    EXPECT_TRUE(dialog.isNull());

    // "No Thanks" on the first screen and on the review screen, each with its own event.
    for (const bool onReview : { false, true })
    {
        // Cleared for each round, so the last event belongs to this dialog and not to the one
        // before.
        analytics.clear();
        QPointer<ReviewDialog> next = open(services);
        if (onReview)
        {
            next->controller().choose(ReviewResponse::negative);
            pressMain(next);
        }
        // The same button serves both screens; the event it sends depends on the screen it is
        // pressed on.
        next->bottomBar()->secondaryButton()->click();
        EXPECT_EQ(analytics.events.back().name, onReview ? "survey_skip_review_tapped" : "survey_experience_dismissed");
        advance(400);
        EXPECT_TRUE(next.isNull());
    }
}

TEST_F(ReviewDialogTest, EscapeOnlyStepsBackFromTheFeedbackScreen)
{
    QPointer<ReviewDialog> dialog = open();
    QTest::keyClick(dialog, Qt::Key_Escape);
    // Gives a closing dialog the time to disappear, so finding it still there shows that Escape
    // was ignored on the first screen.
    advance(400);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->controller().state(), ReviewScreenState::intro);
    dialog->controller().choose(ReviewResponse::negative);
    pressMain(dialog);
    pressMain(dialog);
    ASSERT_EQ(dialog->controller().state(), ReviewScreenState::feedback);
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog->controller().state(), ReviewScreenState::review);
    // A second Escape must not go on to the intro: stepping back with the key works from the
    // feedback screen alone.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog->controller().state(), ReviewScreenState::review);
}

TEST_F(ReviewDialogTest, TheDesktopReviewPromptOffersTheConfiguredPageOnly)
{
    // With an empty page the prompt has no open button, so it is closed with the other button and
    // opens nothing. With an address, one click opens it and closes the prompt.
    for (const QString& page : { QString(), QStringLiteral("https://reviews.example/tambrix") })
    {
        opened.clear();
        QPointer<StoreReviewDialog> prompt = new StoreReviewDialog(page);
        showPopup(prompt);
        EXPECT_EQ(prompt->openButton() != nullptr, !page.isEmpty());
        if (prompt->openButton() != nullptr)
            prompt->openButton()->click();
        else
            prompt->closeButton()->click();
        advance(400);
        EXPECT_TRUE(prompt.isNull());
        EXPECT_EQ(opened.size(), page.isEmpty() ? 0u : 1u);
    }
}

TEST_F(ReviewDialogTest, Screenshot)
{
    ReviewDialog* dialog = open();
    dialog->controller().choose(ReviewResponse::positive);
    const QImage intro = grab(&window);
    saveArtefact(intro, "review-intro.png");
    // The emoji of the choices are drawn in colour: some pixels are neither grey nor the accent.
    int coloured = 0;
    const QImage options = grab(dialog->choices()[0]);
    for (int y = 0; y < options.height(); ++y)
        for (int x = 0; x < options.width(); ++x)
        {
            const QColor c = options.pixelColor(x, y);
            // Looks for strong, warm colours. A pixel of (255, 200, 50) has a saturation of 205
            // and counts; a grey one has 0 and doesn't.
            if (c.saturation() > 100 && c.red() > 150 && c.green() > 100 && c.blue() < 120)
                ++coloured;
        }
    // Asks for more than ten such pixels, so a few stray ones at the edges of the text aren't
    // enough to pass.
    EXPECT_GT(coloured, 10);
    pressMain(dialog);
    saveArtefact(grab(&window), "review-positive.png");
}

} // namespace
