/*
 * Exercises the user model with its outside services replaced by recorders, so that requests are
 * counted instead of sent. Most cases construct the model directly from a user or none; the last
 * two go through the asynchronous create, which reads the database and therefore depends on
 * whether openDatabase was called. A signal spy tells apart the changes that notify from those
 * that stay silent.
 */
#include "StartupFixture.h"

#include "models/provider/UserModel.h"
#include "services/database/UserDatabaseService.h"
#include "utils/Clock.h"

#include <QSignalSpy>

namespace {

User userWithEmail(std::optional<QString> email)
{
    User user;
    user.id = 1;
    user.email = std::move(email);
    user.verified = 1;
    return user;
}

struct Recorded
{
    std::vector<int> algorithms;
    int readNotificationRequests = 0;
};

// The callbacks keep a reference to recorded, so it must outlive every model given these services;
// the fixture holds it as a member for that reason.
UserModel::Services recordingServices(Recorded& recorded)
{
    UserModel::Services services;
    services.sendAlgorithm = [&recorded](int value) { recorded.algorithms.push_back(value); };
    services.postReadNotifications = [&recorded] { ++recorded.readNotificationRequests; };
    services.internalMailDomain = "staff.example";
    return services;
}

} // namespace

class UserModelTest : public StartupFixture
{
protected:
    Recorded recorded;
};

TEST_F(UserModelTest, InternalAccountIsACaseSensitiveSuffixTestOfTheMailDomain)
{
    const std::pair<std::optional<QString>, bool> cases[] = {
        { QString("drummer@staff.example"), true },
        { QString("drummer@STAFF.example"), false },
        { QString("drummer@otherstaff.example"), false },
        { QString("staff.example"), false },
        { QString("@staff.exampl"), false },
        { std::nullopt, false },
    };
    for (const auto& [email, internal] : cases)
    {
        UserModel model(userWithEmail(email), recordingServices(recorded));
        EXPECT_EQ(model.isTambrixAccount(), internal) << email.value_or("(none)").toStdString();
    }
    UserModel signedOut(std::nullopt, recordingServices(recorded));
    EXPECT_FALSE(signedOut.isTambrixAccount());
}

TEST_F(UserModelTest, InternalAccountIsKeptUntilTheUserIsSeenAsNone)
{
    UserModel model(userWithEmail(QString("a@staff.example")), recordingServices(recorded));
    EXPECT_TRUE(model.isTambrixAccount());
    // The answer was already worked out for the first address, so changing the address alone does
    // not alter it. Only clear() makes the model forget it, after which the same second address
    // gives false.
    model.setUser(userWithEmail(QString("a@elsewhere.example")));
    EXPECT_TRUE(model.isTambrixAccount()) << "computed once while a user with an e-mail exists";
    model.clear();
    EXPECT_FALSE(model.isTambrixAccount());
    model.setUser(userWithEmail(QString("a@elsewhere.example")));
    EXPECT_FALSE(model.isTambrixAccount());
}

TEST_F(UserModelTest, AlgorithmIsSentOnlyWhenGivenButAlwaysNotifies)
{
    UserModel model(std::nullopt, recordingServices(recorded));
    QSignalSpy changes(&model, &UserModel::changed);
    model.setAlgorithmSystem(2);
    model.setAlgorithmSystem(std::nullopt);
    // Two calls give one sent value but two notifications: none is not passed on to the service,
    // yet listeners still hear of the call.
    EXPECT_EQ(recorded.algorithms, std::vector<int> { 2 });
    EXPECT_EQ(model.algorithmSystem(), 2);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(UserModelTest, NotificationDotClearsAtOnceWhileTheRequestRuns)
{
    UserModel model(std::nullopt, recordingServices(recorded));
    QSignalSpy changes(&model, &UserModel::changed);
    model.setNotificationBubble(true);
    // Setting the dot is silent; only the reset notifies, so the count below is exactly 1.
    EXPECT_EQ(changes.count(), 0);
    model.resetNotificationBubble();
    EXPECT_FALSE(model.notificationBubble());
    EXPECT_EQ(recorded.readNotificationRequests, 1);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(UserModelTest, CreateReadsTheStoredUserOrNone)
{
    openDatabase();
    // With no user stored, create still delivers a model, one without a user.
    auto empty = QCoro::waitFor(UserModel::create(recordingServices(recorded)));
    EXPECT_FALSE(empty->user());
    EXPECT_FALSE(empty->notificationBubble());

    ManualClock clock;
    UserDatabaseService::insertUser(true, "Ada", "ada@example.org", clock);
    auto stored = QCoro::waitFor(UserModel::create(recordingServices(recorded)));
    ASSERT_TRUE(stored->user());
    EXPECT_EQ(stored->user()->email, QString("ada@example.org"));
}

TEST_F(UserModelTest, CreatePassesADatabaseFailureOn)
{
    // No database is open in this test, so the read inside create fails; the exception has to
    // reach the awaiting caller instead of passing for a signed-out user.
    DatabaseHandler::close();
    EXPECT_TRUE(failsWhenAwaited(UserModel::create(recordingServices(recorded))));
}
