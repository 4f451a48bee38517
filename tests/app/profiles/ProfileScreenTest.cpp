// The profile page offscreen over a fake social graph: the presenter's decisions, the own page signed in
// and out, another user's private page, and the counts from list totals or records.
#include "ProfileTestPrinters.h"
#include "ProfileScreenFixture.h"
#include "ProfileWindow.h"

#include "models/provider/FollowModel.h"
#include "models/provider/Providers.h"
#include "models/provider/UserModel.h"
#include "screens/account/EditProfileScreen.h"
#include "screens/profile/ProfilePagePresenter.h"
#include "screens/profile/ProfileScreen.h"
#include "screens/profile/ProfileScreenHooks.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageRoute.h"
#include "widgets/PageScaffold.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/profile/ProfileActivityCard.h"
#include "widgets/profile/ProfileCreationCard.h"
#include "widgets/profile/ProfileInfoRow.h"
#include "widgets/profile/ProfileTeacherCard.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

TEST_F(ProfileScreenTest, presenterDecidesSignInContentAndClassroomCards)
{
    // The own profile and the stranger carry the same teacher activity, so a missing classroom
    // card on the stranger's page comes from whose page it is and not from the data.
    const auto own = person(true, false, false);
    own->activity = teacherActivity();
    const auto stranger = person(false, true, false);
    stranger->activity = teacherActivity();
    const auto friendOf = person(false, true, true);
    const struct
    {
        const char* name;
        std::shared_ptr<ProfileUser> profile;
        std::optional<User> user;
        // The first flag says whether the presenter keeps the profile it is given. Signed out or
        // unverified it drops even the own one, while isMe and content stay true: no profile still
        // means the own page, drawn with samples.
        bool hasProfile, isMe, content;
        ProfilePagePresenter::ClassroomCard card;
    } cases[] = {
        { "signed out", own, std::nullopt, false, true, true, ProfilePagePresenter::ClassroomCard::none },
        { "unverified", own, verified(0), false, true, true, ProfilePagePresenter::ClassroomCard::none },
        { "own", own, verified(), true, true, true, ProfilePagePresenter::ClassroomCard::teacher },
        { "private, not followed", stranger, verified(), true, false, false, ProfilePagePresenter::ClassroomCard::none },
        { "private, followed", friendOf, verified(), true, false, true, ProfilePagePresenter::ClassroomCard::none },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ProfilePagePresenter page(c.profile, c.user);
        EXPECT_EQ(page.profile() != nullptr, c.hasProfile);
        EXPECT_EQ(page.isMe(), c.isMe);
        EXPECT_EQ(page.showsContent(), c.content);
        EXPECT_EQ(page.classroomCard(), c.card);
    }

    // Both flags are set, since one alone would not show which takes precedence.
    const auto muted = person(false, false, true);
    muted->mutedByMe = true;
    muted->blockedByMe = true;
    EXPECT_EQ(ProfilePagePresenter(muted, verified()).overlay(), ProfilePictureOverlay::mute) << "mute is shown before block";
}

TEST_F(ProfileScreenTest, countsComeFromListTotalsThenRecordsElseADash)
{
    FollowModel graph(settings.get(), api());
    const QLocale english(QLocale::English);
    // Without a profile there is neither a list nor a record to count, so a dash appears instead
    // of 0.
    EXPECT_EQ(ProfilePagePresenter(nullptr, std::nullopt).followingCount(graph, english), "-");
    // The graph has not loaded a list here, so the counts fall back to the profile's record: 3
    // following and 12 followers.
    const auto own = person(true, false, false);
    const ProfilePagePresenter page(own, verified());
    EXPECT_EQ(page.followingCount(graph, english), "3");
    EXPECT_EQ(page.followersCount(graph, english), "12");
}

TEST_F(ProfileScreenTest, theOwnPageSignedOutShowsTheJoinCardAndDimmedRows)
{
    // Model and graph are declared before the window, so they are destroyed after it and outlive
    // the screen that was given them.
    UserModel user(std::nullopt);
    FollowModel graph(settings.get(), api());
    ProfileWindow window({ 375, 900 });
    window.layout->setContentsMargins(0, 0, 0, 0);
    // Leaving out the third argument asks for the own page; the other tests pass a profile there
    // to get somebody else's.
    auto* screen = window.add(new ProfileScreen(user, graph));
    window.finish();
    EXPECT_EQ(screen->scaffold()->titleLabel()->text(), "You");
    // On the own page the button exists but is hidden while signed out. On another person's page
    // it is not created at all, and the pointer is null.
    EXPECT_FALSE(screen->notificationsButton()->isVisible());
    EXPECT_NE(screen->findChild<QAbstractButton*>("settingsButton"), nullptr);
    EXPECT_EQ(screen->infoRow()->followingButton()->text(), "- Following");
    EXPECT_EQ(screen->infoRow()->followersButton()->text(), "- Followers");
    // With this attribute mouse events pass by the row and its buttons, so the dimmed counts
    // cannot be tapped.
    EXPECT_TRUE(screen->infoRow()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_NE(screen->cards()->findChild<ProfileCreationCard*>(), nullptr);
    auto* activity = screen->cards()->findChild<ProfileActivityCard*>();
    ASSERT_NE(activity, nullptr);
    // The same sample figures the card shows for a null profile.
    EXPECT_EQ(activity->hitsText(), "293,449 hits");
    // Signed out, the page must not ask for a profile or an activity.
    EXPECT_EQ(profileRequests, 0);
    EXPECT_TRUE(activityRequests.empty());
    QTest::qWait(30);
    window.window.grab().save("artefacts/profile-own-signed-out.png");
}

TEST_F(ProfileScreenTest, theOwnPageSignedInFetchesProfileThenActivityAndShowsTheDot)
{
    UserModel user(verified());
    FollowModel graph(settings.get(), api());
    ProfileWindow window({ 375, 1000 });
    window.layout->setContentsMargins(0, 0, 0, 0);
    auto* screen = window.add(new ProfileScreen(user, graph));
    window.finish();
    // Runs the event loop so that both fetches are finished before they are counted.
    QTest::qWait(20);
    EXPECT_EQ(profileRequests, 1);
    // The id "me" is the one in the fetched profile, so the activity request depends on the
    // profile and must come after it.
    EXPECT_EQ(activityRequests, std::vector<QString> { QStringLiteral("me") });
    EXPECT_EQ(screen->nameLabel()->text(), "Ada Drummer");
    EXPECT_TRUE(screen->notificationsButton()->isVisible());
    EXPECT_FALSE(screen->showsNotificationDot());
    EXPECT_EQ(screen->infoRow()->relationButton()->text(), "Edit Profile");
    auto* teacher = screen->cards()->findChild<ProfileTeacherCard*>();
    ASSERT_NE(teacher, nullptr);
    // Two students come from the fixture's activity, so the card shows fetched data and not a
    // sample.
    EXPECT_EQ(teacher->studentsValue(), "2 students");
    EXPECT_EQ(screen->infoRow()->followingButton()->text(), "3 Following");

    // The two calls together lead to one more fetch, from 1 to 2. The bubble is set first, so it
    // is in place when the user is set again.
    user.setNotificationBubble(true);
    user.setUser(verified());
    QTest::qWait(20);
    EXPECT_TRUE(screen->showsNotificationDot());
    EXPECT_EQ(profileRequests, 2) << "every change of the user model fetches again";
    QTest::qWait(30);
    window.window.grab().save("artefacts/profile-own-signed-in.png");
    QTest::mouseClick(screen->notificationsButton(), Qt::LeftButton);
    EXPECT_EQ(notificationOpenings, 1);
}

TEST_F(ProfileScreenTest, aPrivateProfileShowsOnlyThePlaceholderAndFollowingMakesItPending)
{
    UserModel user(verified());
    FollowModel graph(settings.get(), api());
    // Kept in a variable because the page works on this same object: the last check reads the
    // follow request from it.
    auto other = person(false, true, false);
    ProfileWindow window({ 375, 700 });
    window.layout->setContentsMargins(0, 0, 0, 0);
    auto* screen = window.add(new ProfileScreen(user, graph, other));
    window.finish();
    QTest::qWait(20);
    EXPECT_EQ(screen->scaffold()->titleLabel()->text(), "Friends");
    EXPECT_EQ(screen->notificationsButton(), nullptr);
    // The placeholder is found by its object name, so renaming it breaks this check.
    EXPECT_NE(screen->cards()->findChild<QWidget*>("privateProfile"), nullptr);
    EXPECT_EQ(screen->cards()->findChild<ProfileActivityCard*>(), nullptr);
    EXPECT_EQ(screen->cards()->findChild<ProfileTeacherCard*>(), nullptr) << "no classroom card on another page";
    EXPECT_TRUE(screen->infoRow()->overflowButton()->isVisible());
    EXPECT_EQ(screen->infoRow()->relationButton()->text(), "Follow");
    QTest::qWait(30);
    window.window.grab().save("artefacts/profile-private.png");

    // The follow call of the fixture succeeds at once. The profile is private, so the button goes
    // to "Pending" and the request is noted on the profile.
    QTest::mouseClick(screen->infoRow()->relationButton(), Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_EQ(screen->infoRow()->relationButton()->text(), "Pending");
    EXPECT_TRUE(ProfileUser::isSet(other->followRequested));
}

TEST_F(ProfileScreenTest, theOwnPagesEditButtonOpensTheProfileEditor)
{
    // The installed providers hold a user model of their own, separate from the local one given to
    // the page. They go in before the navigator exists and come out after it is deleted, so a page
    // that looks something up finds them for its whole life.
    auto providers = std::make_unique<Providers>();
    providers->provide(std::make_unique<UserModel>(verified()));
    Providers::install(std::move(providers));
    UserModel user(verified());
    FollowModel graph(settings.get(), api());
    ProfileWindow window({ 375, 1000 });
    auto* navigator = window.add(new Navigator());
    auto* screen = new ProfileScreen(user, graph);
    navigator->push(new PageRoute(screen));
    window.finish();
    QTest::qWait(20);

    QTest::mouseClick(screen->infoRow()->relationButton(), Qt::LeftButton);
    // The editor may open later than the click, so the depth is polled for up to five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return navigator->depth() == 2; }, 5000));
    ASSERT_NE(navigator->current(), nullptr);
    EXPECT_NE(qobject_cast<EditProfileScreen*>(navigator->current()->page()), nullptr);
    // Deleted by hand, ahead of the window, so that the pages are gone and the queued events have
    // run before the providers are removed.
    delete navigator;
    QApplication::processEvents();
    Providers::install(nullptr);
}

// A page shows its own person's place: another person's page never the signed-in user's city, and an own
// page without a place shows no line at all.
TEST_F(ProfileScreenTest, aPageShowsOnlyItsOwnPersonsLocation)
{
    // userPlaced gives the signed-in user a country and a city. It is true in both cases about
    // another person, so a city that leaked onto their page would be seen.
    struct Case
    {
        const char* name;
        bool otherPerson;
        std::optional<QString> otherLocation;
        bool userPlaced;
        std::optional<QString> shown;
    };
    const Case cases[] = {
        { "another person without a place", true, std::nullopt, true, std::nullopt },
        { "another person with a place", true, QStringLiteral("Lisbon, Portugal"), true, QStringLiteral("Lisbon, Portugal") },
        { "the own page", false, std::nullopt, true, QStringLiteral("Berlin, ") },
        { "the own page without a place", false, std::nullopt, false, std::nullopt },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        User signedIn = verified();
        if (!c.userPlaced)
        {
            // Both parts are cleared, as either one left over could still produce a line.
            signedIn.countryCode.reset();
            signedIn.city.reset();
        }
        UserModel user(signedIn);
        FollowModel graph(settings.get(), api());
        std::shared_ptr<ProfileUser> other;
        if (c.otherPerson)
        {
            other = person(false, false, true);
            other->location = c.otherLocation;
        }
        ProfileWindow window({ 375, 700 });
        window.layout->setContentsMargins(0, 0, 0, 0);
        // The own page is built without a third argument, not with a null one.
        auto* screen = window.add(other ? new ProfileScreen(user, graph, other) : new ProfileScreen(user, graph));
        window.finish();
        QTest::qWait(20);
        auto* location = screen->findChild<QLabel*>(QStringLiteral("profileLocation"));
        // The label exists in every case and is merely hidden without a place, so a null pointer
        // here means it was renamed or not built.
        ASSERT_NE(location, nullptr);
        EXPECT_EQ(location->isVisible(), c.shown.has_value());
        if (c.shown)
        {
            // Compares the beginning only: the own page expects "Berlin, " and leaves open what
            // follows for the country code DE.
            EXPECT_TRUE(location->text().startsWith(*c.shown)) << location->text().toStdString();
        }
        // True for the first case alone, so one picture is saved and the others do not overwrite
        // it.
        if (c.otherPerson && !c.otherLocation)
            window.window.grab().save("artefacts/profile-other-without-location.png");
    }
}
