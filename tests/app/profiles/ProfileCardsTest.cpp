// The profile page's cards offscreen: the activity and achievement figures (real, sample, loading), the
// classroom cards' counts and their calls in order, the join card's log-in, and the profile tab's image.
#include "ProfileWindow.h"
#include "ProfileTestPrinters.h"

#include "AppLocalizationsEn.h"
#include "models/provider/UserModel.h"
#include "services/analytics/AnalyticsSink.h"
#include "utils/Clock.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixProgressIndicator.h"
#include "widgets/profile/ProfileAchievementCard.h"
#include "widgets/profile/ProfileActivityCard.h"
#include "widgets/profile/ProfileCardFrame.h"
#include "widgets/profile/ProfileCardHooks.h"
#include "widgets/profile/ProfileCreationCard.h"
#include "widgets/profile/ProfileInvitedCard.h"
#include "widgets/profile/ProfilePictureWidget.h"
#include "widgets/profile/ProfileStudentCard.h"
#include "widgets/profile/ProfileTabImage.h"
#include "widgets/profile/ProfileTeacherCard.h"
#include "RecordingSink.h"

#include <QCoroSignal>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The argument chooses the card's state: figures give a loaded card, nullopt gives a spinner. The
// sample figures are a third case, which the tests get by passing a null profile instead of
// calling this helper.
std::shared_ptr<ProfileUser> profileWith(std::optional<ProfileActivityResponse> activity)
{
    auto user = std::make_shared<ProfileUser>();
    user->id = QStringLiteral("u1");
    user->me = true;
    user->activity = std::move(activity);
    return user;
}

// Clicks the centre in the widget's own coordinates, then runs the pending events so that queued
// reactions are done before the next check.
void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QApplication::processEvents();
}

} // namespace

// The cards reach pages and services through the shared hooks, and each hook set here appends its
// name to calls. Tests compare the whole list, so they check the order and also that nothing else
// was called.
class ProfileCardsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The hooks are shared by the whole process, so what an earlier test left behind is
        // dropped before the new ones go in.
        ProfileCardHooks::reset();
        Clock::setShared(&clock);
        ProfileCardHooks& hooks = ProfileCardHooks::shared();
        hooks.fetchStudents = [this] { calls.push_back("fetchStudents"); };
        hooks.fetchOwnHomework = [this] { calls.push_back("fetchOwnHomework"); };
        hooks.resetHomework = [this] { calls.push_back("resetHomework"); };
        // Stands for a page that stays open: the coroutine waits until pageClosed fires, and so
        // does the card that awaits it. It reads the captured this after the wait, so the hook
        // must stay installed until closePage() has run.
        hooks.openClassroom = [this](QWidget*) -> QCoro::Task<> {
            calls.push_back("openClassroom");
            co_await qCoro(&pageClosed, &QTimer::timeout);
            calls.push_back("classroomClosed");
        };
        hooks.openOwnHomework = [this](QWidget*) -> QCoro::Task<> {
            calls.push_back("openOwnHomework");
            co_await qCoro(&pageClosed, &QTimer::timeout);
            calls.push_back("homeworkClosed");
        };
        hooks.acceptInvite = [this]() -> QCoro::Task<> {
            calls.push_back("acceptInvite");
            // Thrown after the name is recorded, so calls shows the attempt even when the answer
            // fails.
            if (answerFails)
                throw std::runtime_error("network-issue");
            co_return;
        };
        hooks.declineInvite = [this]() -> QCoro::Task<> {
            calls.push_back("declineInvite");
            co_return;
        };
        // Runs the callback before it returns, and only if confirms is set. The decline request is
        // made from that callback, which is why "declineInvite" follows "confirmDecline" in the
        // list.
        hooks.confirmDecline = [this](QWidget*, std::function<void()> onDecline) -> QCoro::Task<> {
            calls.push_back("confirmDecline");
            if (confirms)
                onDecline();
            co_return;
        };
        // With an interval of 0 a repeating timer would fire again and again during the wait in
        // closePage(); single shot gives one close per call.
        pageClosed.setSingleShot(true);
    }
    void TearDown() override
    {
        // The hooks hold this and the shared clock points at a member, so both must be let go
        // before the fixture is destroyed.
        ProfileCardHooks::reset();
        Clock::setShared(nullptr);
    }
    void closePage()
    {
        // An interval of 0 fires on the next pass of the event loop, which the wait below runs,
        // along with the card's follow-up work. The page hook must already be waiting when this is
        // called, or the timeout passes unheard.
        pageClosed.start(0);
        QTest::qWait(20);
    }

    // A fixed moment in UTC, so code that asks the shared clock gets the same answer on every run.
    ManualClock clock { QDateTime(QDate(2026, 12, 27), QTime(12, 0), QTimeZone::utc()) };
    std::vector<std::string> calls;
    QTimer pageClosed;
    bool answerFails = false;
    bool confirms = true;
};

TEST_F(ProfileCardsTest, activityCardShowsFiguresSampleFiguresOrASpinner)
{
    ProfileWindow window;
    ProfileActivityResponse activity;
    activity.totalHits = 1234567;
    // Both zeros are real values here, yet they read differently: no playing time is "0 minutes",
    // while a last activity of 0 counts as none and not as a date in 1970.
    activity.playingTime = 0;
    activity.lastActivity = 0;
    // Three inputs, three states: a profile with figures, no profile, and a profile whose activity
    // has not arrived.
    auto* loaded = window.add(new ProfileActivityCard(profileWith(activity)));
    auto* sample = window.add(new ProfileActivityCard(nullptr));
    auto* loading = window.add(new ProfileActivityCard(profileWith(std::nullopt)));
    window.finish();

    EXPECT_EQ(loaded->frame()->title(), "Activity");
    EXPECT_EQ(loaded->hitsText(), "1,234,567 hits");
    EXPECT_EQ(loaded->playingTimeText(), "0 minutes");
    EXPECT_EQ(loaded->lastActivityText(), "No Activity");
    EXPECT_FALSE(loaded->frame()->isLoading());

    EXPECT_EQ(sample->hitsText(), "293,449 hits");
    EXPECT_EQ(sample->playingTimeText(), "320h 50m");
    EXPECT_EQ(sample->lastActivityText(), "3 days ago");

    EXPECT_TRUE(loading->frame()->isLoading());
    EXPECT_TRUE(loading->frame()->spinner()->isVisible());
    EXPECT_EQ(loading->frame()->spinner()->diameter(), 24);
    EXPECT_EQ(loading->frame()->spinner()->brightness(), TambrixProgressIndicator::Brightness::light);
    window.window.grab().save("artefacts/profile-activity-cards.png");
}

TEST_F(ProfileCardsTest, achievementCardShowsEarnedOverTotalAndSamplesWithoutAProfile)
{
    ProfileWindow window;
    ProfileActivityResponse activity;
    activity.tensionRods = 12;
    activity.totalTensionRods = 1224;
    activity.drumHeads = 3;
    activity.totalDrumHeads = 153;
    // Zero earned must still show as "0/72" and not be taken for a missing value.
    activity.drumKeys = 0;
    activity.totalDrumKeys = 72;
    auto* loaded = window.add(new ProfileAchievementCard(profileWith(activity)));
    auto* sample = window.add(new ProfileAchievementCard(nullptr));
    window.finish();
    EXPECT_EQ(loaded->tensionRodsText(), "12/1,224");
    EXPECT_EQ(loaded->drumHeadsText(), "3/153");
    EXPECT_EQ(loaded->drumKeysText(), "0/72");
    EXPECT_TRUE(loaded->frame()->isButton());
    EXPECT_EQ(sample->tensionRodsText(), "100/1,224");
    EXPECT_EQ(sample->drumHeadsText(), "20/153");
    EXPECT_EQ(sample->drumKeysText(), "1/72");
}

TEST_F(ProfileCardsTest, teacherCardCountsStudentsAndInvitations)
{
    // A count that is not known reads the same as 0, and only 1 takes the singular: 0 and 2 both
    // give the plural.
    const struct
    {
        std::optional<qint64> count;
        const char* students;
        const char* invitations;
    } cases[] = {
        { std::nullopt, "0 students", "0 invitations" },
        { 0, "0 students", "0 invitations" },
        { 1, "1 student", "1 invitation" },
        { 2, "2 students", "2 invitations" },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ProfileTeacherCard::studentsText(c.count), c.students);
        EXPECT_EQ(ProfileTeacherCard::invitationsText(c.count), c.invitations);
    }
}

TEST_F(ProfileCardsTest, teacherAndStudentCardsOpenTheirPagesAndFollowUpAfterClosing)
{
    ProfileWindow window;
    int returns = 0;
    // One student and an unknown number of invitations; the callback is what the card runs once
    // its page has closed.
    auto* teacher = window.add(new ProfileTeacherCard(1, std::nullopt, [&] { ++returns; }));
    auto* student = window.add(new ProfileStudentCard);
    window.finish();
    EXPECT_EQ(teacher->studentsValue(), "1 student");
    EXPECT_EQ(teacher->invitationsValue(), "0 invitations");

    click(teacher->frame());
    // The students are requested before the page opens. The hook is still waiting at this point,
    // so "classroomClosed" is not in the list and the callback has not run.
    EXPECT_EQ(calls, (std::vector<std::string> { "fetchStudents", "openClassroom" }));
    EXPECT_EQ(returns, 0);
    closePage();
    EXPECT_EQ(returns, 1) << "the activity reloads after the classroom closes";

    // By now the list also holds "classroomClosed", so it is emptied before the second card's
    // sequence is compared.
    calls.clear();
    click(student->frame());
    closePage();
    // The reset has to come last: the homework is cleared after its page has closed, not while it
    // is still open.
    EXPECT_EQ(calls, (std::vector<std::string> { "fetchOwnHomework", "openOwnHomework", "homeworkClosed", "resetHomework" }));
}

TEST_F(ProfileCardsTest, invitedCardAnswersEvenAfterAFailureAndDeclinesOnlyOnceConfirmed)
{
    ProfileWindow window;
    int answered = 0;
    // The name contains markup on purpose. The description must hold it character for character,
    // and the saved picture shows how it is drawn.
    auto* card = window.add(new ProfileInvitedCard(QStringLiteral("Ms <b>Ray</b>"), [&] { ++answered; }));
    window.finish();
    EXPECT_EQ(card->description(), "You have been invited by your teacher Ms <b>Ray</b>.");
    window.window.grab().save("artefacts/profile-invited-card.png");

    // The accept call throws, and the answered callback still runs once, so the card does not stay
    // stuck on a failed request.
    answerFails = true;
    click(card->acceptButton());
    EXPECT_EQ(calls, (std::vector<std::string> { "acceptInvite" }));
    EXPECT_EQ(answered, 1);

    calls.clear();
    // With the confirmation cancelled the list ends at "confirmDecline", so no decline is sent.
    confirms = false;
    click(card->declineButton());
    EXPECT_EQ(calls, (std::vector<std::string> { "confirmDecline" }));
    EXPECT_EQ(answered, 1) << "cancelling the confirmation changes nothing";

    calls.clear();
    confirms = true;
    click(card->declineButton());
    EXPECT_EQ(calls, (std::vector<std::string> { "confirmDecline", "declineInvite" }));
    EXPECT_EQ(answered, 2);
}

TEST_F(ProfileCardsTest, joinCardLogsTheLogInTap)
{
    auto sink = std::make_unique<RecordingSink>();
    // Ownership moves to AnalyticsSink on the next line, so the recorder is kept as a raw pointer
    // for reading. It must not be used after another sink is installed, as happens at the end of
    // the test.
    RecordingSink* events = sink.get();
    AnalyticsSink::install(std::move(sink));
    ProfileWindow window;
    auto* card = window.add(new ProfileCreationCard);
    window.finish();
    EXPECT_EQ(card->frame()->title(), "Join Now!");
    EXPECT_EQ(card->logInButton()->text(), "Log In");
    EXPECT_FALSE(card->descriptionLabel()->text().isEmpty());
    window.window.grab().save("artefacts/profile-join-card.png");
    click(card->logInButton());
    EXPECT_EQ(events->names, std::vector<QString> { QStringLiteral("log_in_tapped") });
    AnalyticsSink::install(nullptr);
}

TEST_F(ProfileCardsTest, tabImageFollowsTheUserModelsDotAndPicture)
{
    User user;
    user.id = 1;
    user.verified = 1;
    // A web address, so that the picture counts as usable and keeps its shared-element tag. The
    // checks below read the address and the tag; none of them waits for a download.
    user.profileThumbnailUrl = QStringLiteral("https://pictures.example/u1.png");
    UserModel model(user);
    ProfileWindow window;
    // Both images follow the same model and differ only in the selected flag, so the two border
    // colours can be compared side by side.
    auto* selected = window.add(new ProfileTabImage(model, true));
    auto* other = window.add(new ProfileTabImage(model, false));
    window.finish();
    EXPECT_EQ(selected->borderColour(), QColor(0, 127, 213));
    EXPECT_EQ(other->borderColour(), QColor(0xFF696969));
    EXPECT_EQ(selected->picture()->options().imageUrl, user.profileThumbnailUrl);
    EXPECT_EQ(selected->picture()->activeHeroTag(), "profile-tab");
    EXPECT_FALSE(selected->picture()->opensDetailOnTap());
    EXPECT_FALSE(other->showsDot());

    model.setNotificationBubble(true);
    // The flag is set first, so it is already in place when the user is set again; the dot is
    // checked after both calls.
    model.setUser(user);
    EXPECT_TRUE(other->showsDot()) << "the dot shows on the unselected tab too";
    const QImage drawn = other->grab().toImage();
    // The dot is checked in the drawn pixels too, at x = side and y = 3. The coordinates count
    // image pixels, so they fit a device pixel ratio of 1. The colour is written with alpha first:
    // FF, then FF7F00.
    EXPECT_EQ(drawn.pixelColor(int(ProfileTabImage::side), 3), QColor(0xFFFF7F00));

    // Signing out leaves no user, so the picture's address must become empty and not keep the old
    // one.
    model.clear();
    EXPECT_FALSE(selected->picture()->options().imageUrl.has_value());
}
