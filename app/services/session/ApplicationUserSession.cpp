#include "ApplicationUserSession.h"

#include "models/database/User.h"
#include "models/provider/CourseTarget.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/FollowModel.h"
#include "models/provider/NotificationModel.h"
#include "models/provider/PositionTarget.h"
#include "models/provider/Providers.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "models/responses/RegisterResponse.h"
#include "models/responses/UserResponse.h"
#include "services/TambrixInterop.h"
#include "services/analytics/AccountAnalytics.h"
#include "services/api/ApiClient.h"
#include "services/api/HttpRequest.h"
#include "services/api/TambrixTransformer.h"
#include "services/api/services/CoursesApiService.h"
#include "services/database/DatabaseHandler.h"
#include "services/database/DatabaseSeeder.h"
#include "services/database/DrumKitDatabaseService.h"
#include "services/database/LibraryDatabaseService.h"
#include "services/database/CoursesDatabaseService.h"
#include "services/database/SyncDatabaseService.h"
#include "services/database/UserDatabaseService.h"

#include <QDebug>

#include <SQLiteCpp/Database.h>
#include "services/database/DatabaseSavepoint.h"

ApplicationUserSession::ApplicationUserSession(Options sessionOptions) : options(std::move(sessionOptions))
{
    if (!options.loadKit)
    {
        options.loadKit = [](const QString& instruments, const QString& drumKit) {
            TambrixInteropSender& engine = TambrixInterop::instance().sender();
            engine.loadInstruments(instruments);
            engine.setupDrumKit(drumKit);
        };
    }
}

QCoro::Task<> ApplicationUserSession::clearUserState()
{
    co_await signOut(false);
}

QCoro::Task<> ApplicationUserSession::endRefusedSession()
{
    co_await signOut(true);
}

QCoro::Task<> ApplicationUserSession::signOut(bool keepQueue)
{
    // Before the user row goes: the queue's rows are matched to their user by it.
    if (!keepQueue)
        SyncDatabaseService::clearQueue();
    UserDatabaseService::clearLocalState(*options.settings);
    ApiClient::instance().tokens().remove();
    options.userModel->clear();
    co_await reloadDrumKits();
    co_await ApiClient::instance().getTokenHeaders();
    // Built if need be: its clearing also empties the stored own profile of the user who left.
    if (Providers::isInstalled() && Providers::shared().offers<FollowModel>())
        Providers::of<FollowModel>().clear();
    if (Providers::isInstalled() && Providers::shared().offers<NotificationModel>())
        Providers::of<NotificationModel>().updateRegistration();
    sendSelectedKitToEngine();
}

QCoro::Task<bool> ApplicationUserSession::holdsUserState()
{
    if (UserDatabaseService::getUserFromDatabase().has_value())
        co_return true;
    co_return (co_await ApiClient::instance().tokens().readText()).has_value();
}

QCoro::Task<nlohmann::ordered_json> ApplicationUserSession::handleUserResponse(const nlohmann::ordered_json& body)
{
    const UserResponse answer = UserResponse::fromJson(body);
    if (answer.hasUnreadMessages.value_or(false))
        options.userModel->setNotificationBubble(true);
    const nlohmann::ordered_json converted = TambrixTransformer::transformUser(answer);
    UserDatabaseService::storeUser(User::fromJson(converted));
    reloadUserModel();
    co_return converted;
}

QCoro::Task<bool> ApplicationUserSession::insertRegisteredUser(
    const RegisterResponse& answer, const QString& name, const QString& email)
{
    co_return UserDatabaseService::insertUser(answer.verified, name, email, *options.clock);
}

void ApplicationUserSession::reloadUserModel()
{
    if (const std::optional<User> stored = UserDatabaseService::getUserFromDatabase())
        options.userModel->setUser(*stored);
    // Started, not awaited: the reload reads the database only.
    static_cast<void>(reloadDrumKits());
    // The notes model takes the selected kit's name here once it exists.
}

QCoro::Task<> ApplicationUserSession::sendCurrentNotificationToken()
{
    if (!Providers::isInstalled() || !Providers::shared().offers<NotificationModel>())
        co_return;
    NotificationModel& notifications = Providers::of<NotificationModel>();
    co_await notifications.sendCurrentToken(*options.userModel);
    notifications.updateRegistration();
}

QCoro::Task<> ApplicationUserSession::resetLocalContent()
{
    // Wiped and reseeded together, so a failure never leaves a database without its built-in kits.
    SQLite::Database& database = DatabaseHandler::database();
    DatabaseSavepoint savepoint(database, "reset_local_content");
    DatabaseHandler::deleteTables(database);
    DatabaseSeeder::seedDatabase(database);
    savepoint.release();
    co_return;
}

QCoro::Task<> ApplicationUserSession::replaceContent(ServerContent content)
{
    // Everything is read before the first write, so an unreadable answer changes nothing.
    std::optional<User> user;
    bool unreadMessages = false;
    if (content.user)
    {
        const UserResponse answer = UserResponse::fromJson(*content.user);
        unreadMessages = answer.hasUnreadMessages.value_or(false);
        user = User::fromJson(TambrixTransformer::transformUser(answer));
    }
    std::vector<Course> courses;
    std::vector<Tooltip> tooltips;
    {
        SQLite::Database& database = DatabaseHandler::database();
        DatabaseSavepoint savepoint(database, "replace_content");
        DatabaseHandler::deleteTables(database);
        DatabaseSeeder::seedDatabase(database);
        if (user)
            UserDatabaseService::storeUser(*user);
        courses = CoursesDatabaseService::insertCourses(content.courses);
        tooltips = CoursesDatabaseService::insertTooltips(content.tooltips);
        savepoint.release();
    }
    if (unreadMessages)
        options.userModel->setNotificationBubble(true);
    reloadUserModel();
    if (CourseTarget* model = SharedModels::find<CourseTarget>())
    {
        model->updateCourses(CoursesApiService::sortedByLevel(std::move(courses)));
        model->updateTooltips(std::move(tooltips));
    }
    co_return;
}

namespace {

// A failed list leaves the courses model as it was; the courses tab asks again when it opens.
QCoro::Task<> fetchQuietly(QCoro::Task<> fetch, const char* what)
{
    try
    {
        co_await std::move(fetch);
    }
    catch (const std::exception& error)
    {
        qDebug() << what << "not fetched:" << error.what();
    }
}

} // namespace

QCoro::Task<> ApplicationUserSession::fetchCoursesAndTooltips()
{
    CourseTarget* courses = SharedModels::find<CourseTarget>();
    if (courses == nullptr)
        co_return;
    // Both requests are under way before either is awaited.
    QCoro::Task<> courseList = fetchQuietly(CoursesApiService::getCourses(*courses), "Courses");
    QCoro::Task<> tooltips = fetchQuietly(CoursesApiService::getTooltips(*courses), "Tooltips");
    co_await std::move(courseList);
    co_await std::move(tooltips);
    // The local copy was wiped before: an open course page would keep chapters that are no longer stored.
    co_await fetchQuietly(courses->reloadOpenCourse(), "Open course");
}

QCoro::Task<> ApplicationUserSession::loadSelectedKitIntoEngine()
{
    sendSelectedKitToEngine();
    co_return;
}

void ApplicationUserSession::loggedIn()
{
    AccountAnalytics::loggedIn();
}

void ApplicationUserSession::startFreePlayTracking()
{
    // Opened on the tracking handler of the notes model once it exists.
}

void ApplicationUserSession::queueFailedRequest(const HttpRequest& request, FailedRequestType type)
{
    SyncDatabaseService::insertError(request.path, QString::fromLatin1(request.method), request.jsonBody, type);
}

void ApplicationUserSession::dropQueuedRequests(const QString& path, const QString& method)
{
    try
    {
        SyncDatabaseService::removeSuperseded(path, method);
    }
    catch (const std::exception& error)
    {
        // The request itself went through; a stale entry is only sent once more later.
        qWarning("offline queue: stale requests not dropped: %s", error.what());
    }
}

QCoro::Task<> ApplicationUserSession::reloadDrumKits()
{
    // The kit model is built at start, after the user model: a session used before it exists has none.
    if (!Providers::isInstalled() || !Providers::shared().isBuilt<DrumKitModel>())
        co_return;
    try
    {
        co_await Providers::of<DrumKitModel>().fetchDataFromDatabase();
    }
    catch (const std::exception& error)
    {
        qWarning("Reloading the drum kits failed: %s", error.what());
    }
}

void ApplicationUserSession::sendSelectedKitToEngine()
{
    const QString drumKit = DrumKitDatabaseService::getSelectedDrumKit(*options.settings);
    options.loadKit(LibraryDatabaseService::getSelectedLibrarySounds(*options.settings), drumKit);
    // The sticks' hover zones follow the kit the engine now has.
    if (PositionTarget* position = SharedModels::find<PositionTarget>())
        position->setupDrumKit(drumKit);
}
