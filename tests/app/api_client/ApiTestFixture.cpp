/*
 * Gives each test its own server double, stores and process-wide client, and turns asynchronous
 * service tasks into blocking calls. run() starts a task through a capturing coroutine, and
 * drive() then alternates between the event loop and the manual scheduler until that coroutine
 * sets its flag. TearDown() lets traffic settle first, then removes the client, and stops the
 * server last.
 */
#include "ApiTestFixture.h"

#include "EventLoopWait.h"
#include "RequestsInFlight.h"

#include "models/requests/LoginRequest.h"
#include "services/api/HttpTraffic.h"
#include "services/api/services/SecurityApiService.h"
#include "services/database/DatabaseHandler.h"

#include <QCoreApplication>
#include <QElapsedTimer>

void ApiTestFixture::SetUp()
{
    server = std::make_unique<AccountServerProcess>();
    ASSERT_TRUE(server->isRunning()) << "the account server double did not start";
    qputenv("TAMBRIX_API_URL", server->url().toString().toUtf8());

    settings = std::make_unique<SettingsStore>(home.path() + "/settings.ini");
    auto backend = std::make_unique<MemorySecretBackend>();
    // The raw pointer is taken before ownership moves into the secure store; it lets tests reach
    // the backend and is valid only while that store lives.
    secrets = backend.get();
    secureStore = std::make_unique<SecureStore>(std::move(backend));
    installClient();
}

void ApiTestFixture::installClient()
{
    ApiClient::Options options;
    options.settings = settings.get();
    // The client receives plain pointers to fixture members, so it must be uninstalled before they
    // are destroyed, as TearDown() does.
    options.secureStore = secureStore.get();
    options.clock = &clock;
    options.scheduler = &scheduler;
    options.version = "1.5.0";
    options.build = "42";
    // Captures the fixture, so the language is read when the client asks for it and not when the
    // options are filled.
    options.languageCode = [this] { return language; };
    options.timeZoneName = [] { return QStringLiteral("Europe/Berlin"); };
    ApiClient::install(std::make_unique<ApiClient>(std::move(options)));
    ApiClient::instance().setUserSession(&session);
}

void tambrix::test::finishRequestsInFlight(AccountServerProcess* server)
{
    // A request held by a hang fault would not finish, so the wait of up to 15 seconds is skipped
    // unless the double confirms that it holds none.
    if (server && server->isRunning() && server->hungRequests() == 0)
        runEventLoopUntil([] { return HttpTraffic::requestsInFlight() == 0 && HttpTraffic::repliesInFlight() == 0; }, 15000);
    deliverPostedWork();
}

void ApiTestFixture::TearDown()
{
    tambrix::test::finishRequestsInFlight(server.get());
    ApiClient::install(nullptr);
    qunsetenv("TAMBRIX_API_URL");
    server.reset();
}

// Stores the failure instead of letting it escape, and sets the flag on both paths, so drive()
// also stops for a task that threw.
QCoro::Task<> ApiTestFixture::captureVoid(QCoro::Task<> task, std::exception_ptr* failure, bool* done)
{
    try
    {
        co_await std::move(task);
    }
    catch (...)
    {
        *failure = std::current_exception();
    }
    *done = true;
}

void ApiTestFixture::run(QCoro::Task<> task)
{
    std::exception_ptr failure;
    bool done = false;
    auto runner = captureVoid(std::move(task), &failure, &done);
    drive(done);
    if (failure)
        std::rethrow_exception(failure);
}

void ApiTestFixture::drive(const bool& done)
{
    // Application delays (the one-second user fetch) run on the manual scheduler, stepped here; network
    // answers arrive through the event loop. The wall-clock limit only ends a task that hangs: on a loaded
    // machine a page's requests to the double took longer than 20 s.
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 120'000)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Each pass moves manual time on by 100 ms, so a one-second delay is over after ten
        // passes, however little real time they took.
        scheduler.advance(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(done) << "the task did not end";
}

void ApiTestFixture::signIn(const QString& email)
{
    // The password is fixed, so this works only for accounts that still have it; after a password
    // change, tests call loginUser() directly.
    run(SecurityApiService::loginUser(session, LoginRequest { email, "drumming1", "Europe/Berlin", ApiClient::platform }));
}

std::optional<QString> ApiTestFixture::storedTokenText()
{
    return run(ApiClient::instance().tokens().readText());
}

void ApiTestFixture::markStoredAccessTokenExpired()
{
    std::optional<Tokens> tokens = run(ApiClient::instance().tokens().read());
    ASSERT_TRUE(tokens.has_value());
    // The expiry is put 60 seconds into the past for the client, and the double is told to expire
    // its tokens too, so both sides agree.
    tokens->accessTokenExpiration = QDateTime::currentDateTimeUtc().addSecs(-60).toString(Qt::ISODateWithMs);
    ApiClient::instance().tokens().write(*tokens);
    server->expireAccessTokens();
}

void ApiTestFixture::openDatabase()
{
    DatabaseHandler::Options options;
    options.path = home.path() + "/data/korvanta_database.db";
    options.settings = settings.get();
    options.reportNonFatal = [](const QString&) {};
    DatabaseHandler::setupDatabase(options);
}
