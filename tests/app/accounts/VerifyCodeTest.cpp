/*
 * Tests the entry of a six-digit code from the single boxes up to the form that sends it, and the
 * banner that shows the outcome. The box tests work on a bare widget in a window; the form tests
 * use the fixture's server double, where a registration or password reset first creates the id and
 * the code that the form needs. Typing a whole code makes the form send it by itself, after which
 * it either runs the host's action or shows the error banner. The banner test replaces the shared
 * scheduler, so that its animation moves only when told to.
 */
#include "AccountScreensFixture.h"

#include "services/api/services/SecurityApiService.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/PageRoute.h"
#include "widgets/account/ValidationWidget.h"
#include "widgets/account/VerifyAccountWidget.h"
#include "widgets/account/VerifyCodeTextField.h"
#include "widgets/account/VerifyCodeWidget.h"
#include "widgets/elements/TambrixButton.h"

#include <QLabel>

namespace {

// Stands for an empty box, both in the box's text and in the joined code, so a code with gaps
// still keeps each digit at its own position.
const QString P = VerifyCodeTextField::placeholder;

} // namespace

// The steps build on each other: one widget is used throughout, and each expected code includes
// what the earlier steps left behind.
TEST(VerifyCodeBoxes, EditsPastesAndDeletionsFillTheRightBoxes)
{
    QWidget window;
    QStringList reported;
    auto* boxes = new VerifyCodeWidget([&](const QString& code) { reported << code; }, &window);
    window.show();
    QApplication::processEvents();

    struct Step
    {
        const char* what;
        std::function<void()> act;
        QString expected;
    };
    // A box keeps one digit, and the newly typed one wins on either side of the old: 7 after the 4
    // gives 7, and 2 before the 7 gives 2. A paste fills from its box to the right and drops what
    // does not fit, so "123456" at box 3 leaves 1234 in boxes 3 to 6. Backspace then empties box 4
    // without closing the gap. In "98 76-54" the space and the dash are skipped.
    const std::vector<Step> steps {
        { "type 4 into box 1", [&] { QTest::keyClicks(boxes->box(1), "4"); }, "4" + P + P + P + P + P },
        { "a letter is dropped", [&] { QTest::keyClicks(boxes->box(2), "x"); }, "4" + P + P + P + P + P },
        { "type 7 after the 4", [&] {
              boxes->box(1)->setCursorPosition(1);
              QTest::keyClicks(boxes->box(1), "7");
          },
          "7" + P + P + P + P + P },
        { "type 2 before the 7", [&] {
              boxes->box(1)->setCursorPosition(0);
              QTest::keyClicks(boxes->box(1), "2");
          },
          "2" + P + P + P + P + P },
        { "paste into box 3", [&] { boxes->update(3, VerifyCodeTextField::resolveEdit(P, "123456")); },
          "2" + P + "1234" },
        { "Backspace empties a digit's box", [&] {
              boxes->box(4)->setFocus();
              QTest::keyClick(boxes->box(4), Qt::Key_Backspace);
          },
          "2" + P + "1" + P + "34" },
        { "paste into box 1", [&] { boxes->update(1, VerifyCodeTextField::resolveEdit(P, "98 76-54")); }, "987654" },
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.act();
        QApplication::processEvents();
        EXPECT_EQ(boxes->code(), step.expected);
    }
    EXPECT_EQ(reported.last(), "987654");
}

TEST(VerifyCodeBoxes, FocusMovesOnWithEachDigitAndBackWithBackspace)
{
    QWidget window;
    auto* boxes = new VerifyCodeWidget([](const QString&) {}, &window);
    window.show();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus checks below depend on this call.
    QApplication::setActiveWindow(&window);
    boxes->box(1)->setFocus();
    QApplication::processEvents();
    for (int position = 1; position <= 5; ++position)
    {
        // The key goes to whichever box has the focus, not to a fixed one, so each round relies on
        // the move made by the round before. The loop ends at 5 because box 6 has no next box.
        QTest::keyClicks(QApplication::focusWidget(), QString::number(position));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), boxes->box(position + 1)) << position;
    }
    // Backspace in the empty box 6 goes back to box 5, and in box 1 it leaves the row.
    QTest::keyClick(boxes->box(6), Qt::Key_Backspace);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), boxes->box(5));
    boxes->box(1)->setFocus();
    // Box 1 still holds its digit from the loop. It has to be empty, or Backspace would delete the
    // digit and not leave the box.
    boxes->update(1, QString());
    QTest::keyClick(boxes->box(1), Qt::Key_Backspace);
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), boxes->box(1));
    // Emptying a box puts the placeholder back; the box's text does not become an empty string.
    EXPECT_EQ(boxes->boxText(1), P);
}

class VerifyFormTest : public AccountScreensFixture
{
protected:
    // Opens a form whose host action does nothing but count. The lambda is a coroutine that never
    // suspends, so its task is already finished when the form awaits it.
    VerifyAccountWidget* openForm(VerifyAccountType purpose, const QString& vid)
    {
        auto* form = new VerifyAccountWidget({ .verificationId = vid, .purpose = purpose,
                                               .whenVerified = [this]() -> QCoro::Task<> {
                                                   ++verifiedCalls;
                                                   co_return;
                                               } });
        show(form);
        return form;
    }

    // Registers a new account, which makes the double issue a code and also signs the account in
    // locally. Without an id the result is an empty string, so the failure would show up later,
    // when the form uses it.
    QString startSignUpFlow()
    {
        const std::optional<QString> vid = run(
            SecurityApiService::registerUser(*appSession, RegisterRequest { "nia@tambrix.example", "rimshot77", "Nia New" }));
        return vid.value_or(QString());
    }

    // GoogleTest creates a new fixture object for each test, so the count starts at 0 each time.
    int verifiedCalls = 0;
};

TEST_F(VerifyFormTest, VerifyWithEmptyBoxesSendsThePlaceholdersAndShowsTheAnswer)
{
    VerifyAccountWidget* form = openForm(VerifyAccountType::verifyEmail, startSignUpFlow());
    click(form->verifyButton());
    ASSERT_TRUE(waitFor([&] { return !form->isVerifying() && form->errorBanner()->state().has_value(); }));
    const auto sent = server->requestsTo("POST", "/security/verify-email-step2");
    ASSERT_EQ(sent.size(), 1u);
    // The form does not check for missing digits before it sends: six empty boxes go out as six
    // placeholders, and the refusal comes from the server.
    EXPECT_EQ(QString::fromStdString(bodyOf("/security/verify-email-step2")["code"].get<std::string>()), P.repeated(6));
    settle();
    EXPECT_EQ(form->errorBanner()->messageText(), "Wrong verification code.");
    // A wrong code for a new account's address signs out.
    EXPECT_FALSE(userRowExists());
    screenshot("accounts-code-wrong");
}

TEST_F(VerifyFormTest, ResendTwiceSendsOneRequestAndShowsTheGreenBanner)
{
    VerifyAccountWidget* form = openForm(VerifyAccountType::verifyEmail, startSignUpFlow());
    // Drops what the registration recorded, so that the count below covers only what the form
    // sends.
    server->clearJournal();
    click(form->resendButton());
    click(form->resendButton());
    ASSERT_TRUE(waitFor([&] { return !form->isResending() && form->successBanner()->state().has_value(); }));
    settle();
    EXPECT_EQ(requestsTo("/security/resend-verification"), 1u);
    EXPECT_EQ(form->successBanner()->messageText(), "Verification code sent. Please check your email.");
    EXPECT_EQ(form->successBanner()->kind(), ValidationState::success);
    screenshot("accounts-code-resent");
}

TEST_F(VerifyFormTest, ACodePastTheDoublesFifteenMinutesShowsAsExpired)
{
    VerifyAccountWidget* form = openForm(VerifyAccountType::verifyEmail, startSignUpFlow());
    const QString code = lastCodeFor("verifyEmail");
    // The double's clock is moved, so nothing really waits. Fifteen minutes are 900 seconds, and
    // 901 is the first full second past them. The code has to be read and the form opened before
    // the jump.
    server->advanceClock(901);
    enterCode(form->codeBoxes(), code);
    ASSERT_TRUE(waitFor([&] { return !form->isVerifying() && form->errorBanner()->state().has_value(); }));
    EXPECT_EQ(form->errorBanner()->state(), FormValidationState::expiredCode);
    EXPECT_EQ(verifiedCalls, 0);
}

TEST_F(VerifyFormTest, TheRightCodeRunsTheHostsActionOnce)
{
    VerifyAccountWidget* form = openForm(VerifyAccountType::verifyEmail, startSignUpFlow());
    enterCode(form->codeBoxes(), lastCodeFor("verifyEmail"));
    // The count alone can reach 1 while the form is still finishing, so the end of the verifying
    // state is awaited too.
    ASSERT_TRUE(waitFor([&] { return verifiedCalls == 1 && !form->isVerifying(); }));
    EXPECT_EQ(requestsTo("/security/verify-email-step2"), 1u);
    EXPECT_TRUE(userModel->user().has_value());
}

TEST(ValidationBanner, ColoursLinkAndAStepwiseCollapse)
{
    ManualScheduler scheduler;
    // The banner's animation takes its time from the shared scheduler, which is replaced before
    // any widget is made. The scheduler is declared before the window, so it is destroyed after
    // it.
    Scheduler::setShared(&scheduler);
    QWidget window;
    window.resize(375, 200);
    auto* scope = new LocalizationScope(&window, { "en-US" });
    (void)scope;
    AppLocalization::setApplicationRoot(&window);
    int closed = 0;
    int here = 0;
    auto* banner = new ValidationWidget(ValidationState::error, [&] { ++closed; }, [&] { ++here; }, &window);
    banner->setGeometry(0, 0, 375, 100);
    window.show();
    // Moves the animation time on and then processes events, so that layout and painting have
    // caught up before anything is read.
    const auto step = [&](int ms) {
        scheduler.advance(std::chrono::milliseconds(ms));
        QApplication::processEvents();
    };

    banner->setState(FormValidationState::emailNotVerified);
    step(400);
    EXPECT_EQ(banner->shownFraction(), 1.0);
    // No layout manages the banner here, so the test gives it the height it asks for. The pixels
    // read below are placed by that size.
    banner->resize(375, banner->heightForWidth(375));
    const QImage image = banner->grab().toImage();
    // The middle of the top row lies on the border, and a point 2 pixels in from the left at half
    // height lies past it on the fill.
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, 0)), ValidationWidget::errorColour);
    EXPECT_EQ(QColor(image.pixel(2, image.height() / 2)), ValidationWidget::errorFill);
    emit banner->hereLink()->linkActivated("here");
    EXPECT_EQ(here, 1);

    // A new state while shown only swaps the text.
    banner->setState(FormValidationState::passwordInvalid);
    EXPECT_EQ(banner->messageText(), "Incorrect password. Please try again.");
    EXPECT_EQ(banner->shownFraction(), 1.0);

    const int full = banner->heightForWidth(375);
    banner->setState(std::nullopt);
    // The collapse is looked at on its way: after 100 ms the height lies strictly between 0 and
    // the full one, and after 100 + 300 = 400 ms it is 0. A banner that vanished at once would
    // fail the first check.
    step(100);
    const int partway = banner->heightForWidth(375);
    EXPECT_GT(partway, 0);
    EXPECT_LT(partway, full);
    step(300);
    EXPECT_EQ(banner->heightForWidth(375), 0);

    // The success banner gets no action for its link, so the empty argument has to be accepted.
    auto* success = new ValidationWidget(ValidationState::success, [] {}, {}, &window);
    success->setGeometry(0, 120, 375, 60);
    success->setState(FormValidationState::codeResent);
    step(400);
    success->resize(375, success->heightForWidth(375));
    const QImage green = success->grab().toImage();
    EXPECT_EQ(QColor(green.pixel(green.width() / 2, 0)), ValidationWidget::successColour);
    // The root and the shared scheduler both point to locals of this test, so both are reset
    // before those go out of scope.
    AppLocalization::setApplicationRoot(nullptr);
    Scheduler::setShared(nullptr);
}

TEST_F(VerifyFormTest, ANewCodeTypedOverAWrongOneIsSentOnceAndNoMixOfTheTwo)
{
    // The forgotten-password purpose leaves the local state alone after a wrong code, as a user retries.
    const QString vid = run(
        SecurityApiService::verifyEmailAccount(VerifyAccountRequest { "demo@tambrix.example" }, VerifyAccountType::forgotPassword));
    // In this flow the new password is handed over before the code; entering the code is the last
    // step, sent to the route of step 3.
    run(SecurityApiService::forgotPassword(ForgotPasswordRequest { vid, "paradiddle9" }));
    VerifyAccountWidget* form = openForm(VerifyAccountType::forgotPassword, vid);
    const char* route = "/security/reset-password-step3";
    const QString right = lastCodeFor("forgotPassword");
    // The real code could by chance be "000000", in which case the other constant is used, so the
    // first try is wrong in any case.
    const QString wrong = right == "000000" ? "111111" : "000000";

    enterCode(form->codeBoxes(), wrong);
    ASSERT_TRUE(waitFor([&] { return !form->isVerifying() && form->errorBanner()->state().has_value(); }));
    EXPECT_EQ(requestsTo(route), 1u);

    // Digit by digit over the wrong one, from box 1 on: the boxes hold six digits all the way.
    enterCode(form->codeBoxes(), right);
    ASSERT_TRUE(waitFor([&] { return verifiedCalls == 1 && !form->isVerifying(); }));
    settle();
    ASSERT_EQ(requestsTo(route), 2u) << "one request per entered code";
    // The index counts from 0, so 1 is the second request to this route.
    EXPECT_EQ(QString::fromStdString(bodyOf(route, 1)["code"].get<std::string>()), right);
}

TEST(VerifyCodeBoxes, AWholeCodeIsReportedOnceWhenItsEntryEnds)
{
    QWidget window;
    // The callback passed here may stay empty, as this test listens to the codeEntered signal,
    // which has rules of its own.
    auto* boxes = new VerifyCodeWidget([](const QString&) {}, &window);
    QStringList entered;
    QObject::connect(boxes, &VerifyCodeWidget::codeEntered, [&](const QString& code) { entered << code; });
    window.show();
    QApplication::processEvents();
    struct Step
    {
        const char* what;
        std::function<void()> act;
        QStringList expected;
    };
    // Full boxes alone are not enough. After 123456, a 9 in box 1 gives 923456 and 8765 from box 2
    // gives 987656, both whole but not reported; the 4 in box 6 ends the entry and reports 987654.
    // Filling a gap also ends it: with box 3 emptied, a 1 there reports 981654 although it is not
    // the last box. A paste over all six boxes reports once.
    const std::vector<Step> steps {
        { "five digits are no code", [&] { boxes->update(1, "12345"); }, {} },
        { "the sixth completes it", [&] { boxes->update(6, "6"); }, { "123456" } },
        { "a new digit in box 1 mixes old and new", [&] { boxes->update(1, "9"); }, {} },
        { "the mix goes on to box 5", [&] { boxes->update(2, "8765"); }, {} },
        { "the last box ends the new code", [&] { boxes->update(6, "4"); }, { "987654" } },
        { "an emptied box", [&] { boxes->update(3, QString()); }, {} },
        { "filled again, the code is whole", [&] { boxes->update(3, "1"); }, { "981654" } },
        { "a paste into box 1", [&] { boxes->update(1, "246810"); }, { "246810" } },
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        // Cleared before each step, so the expected list holds that step's reports alone: an empty
        // list means none, and a code reported twice would fail as well.
        entered.clear();
        step.act();
        EXPECT_EQ(entered, step.expected);
    }
}
