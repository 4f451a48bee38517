/*
 * Runs the whole start of the program against files in a test folder and checks what it leaves
 * behind: the root widget in the host view, the installed models and hooks, the open database and
 * the stored settings. Tests go through start(), which builds the options, waits for the start and
 * then for the first frame. restart() drops everything held in memory, so a second start() can
 * only build on the stored files. The failure tests prepare a broken database, a read-only folder
 * or an unreadable settings file first.
 */
#include "StartupFixture.h"

#include "LocalizationScope.h"
#include "models/provider/AppearanceModel.h"
#include "models/provider/LanguageModel.h"
#include "models/provider/UserModel.h"
#include "screens/account/EditProfileHooks.h"
#include "screens/account/SettingsHooks.h"
#include "screens/courses/CourseHooks.h"
#include "screens/courses/CoursePageHooks.h"
#include "screens/onboarding/ElectronicKitWizardHooks.h"
#include "screens/root/TambrixApp.h"
#include "screens/settings/CommunityUpdateHooks.h"
#include "screens/tour/DrumKitTourHooks.h"
#include "services/analytics/CrashReporter.h"
#include "services/api/ApiClient.h"
#include "services/session/ApplicationUserSession.h"
#include "startup/ApplicationStartup.h"
#include "startup/VersionBookkeeping.h"
#include "utils/ConnectivityMonitor.h"
#include "widgets/playalong/HighwayFrameHooks.h"
#include "widgets/profile/ProfileCardHooks.h"
#include "widgets/tab_bar/TabBarWidget.h"

#include "widgets/OverlayCard.h"

#include <SQLiteCpp/Database.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <qcorotask.h>

class ApplicationStartupTest : public StartupFixture
{
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        CrashReporter::install(std::make_unique<CrashReporter>(folder.filePath("reports")));
        newView();
    }

    void TearDown() override
    {
        // The view goes first because the application widget is its child and must not outlive
        // what the base class takes down. The reporter is still installed while that happens.
        view.reset();
        StartupFixture::TearDown();
        CrashReporter::install(nullptr);
    }

    void newView()
    {
        view = std::make_unique<QWidget>();
        // A layout built with a widget as its parent becomes that widget's layout, so the next
        // line reaches this one. With its margins at 0 the application fills the full 1200 x 800.
        new QVBoxLayout(view.get());
        view->layout()->setContentsMargins(0, 0, 0, 0);
        view->resize(1200, 800);
    }

    // Builds fresh options on each call from the current view, settings and database path, so a
    // start after restart() gets the new objects. The view and the settings are handed over as
    // plain pointers and stay with the fixture.
    ApplicationStartup::Options options()
    {
        ApplicationStartup::Options startup;
        startup.view = view.get();
        startup.packageInfo = PackageInfo { "1.5.0", "7" };
        startup.databasePath = databaseFile.isEmpty() ? databasePath() : databaseFile;
        startup.settings = settings.get();
        startup.systemLanguages = QStringList { "en" };
        // Qt's message handler belongs to the whole process, so routing toolkit errors here would
        // carry over into later tests.
        startup.routeToolkitErrors = false;
        startup.connectivity = [] { return std::make_unique<ConnectivityMonitor>(); };
        startup.afterFirstFrame = [this] {
            ++firstFrames;
            // isBuilt() only asks and builds nothing, so this records which models the start
            // itself had ready by the first frame.
            startModelsAtFirstFrame = Providers::shared().isBuilt<UserModel>()
                && Providers::shared().isBuilt<AppearanceModel>();
        };
        return startup;
    }

    TambrixApp* start()
    {
        // waitFor() blocks until the start has finished and passes on its exception. The view is
        // shown only then, and the wait for the first frame relies on firstFrames having been 0
        // before the call.
        TambrixApp* app = QCoro::waitFor(ApplicationStartup::run(options()));
        view->show();
        EXPECT_TRUE(tambrix::test::runEventLoopUntil([this] { return firstFrames > 0; }));
        deliverQueued();
        return app;
    }

    // What the end of the process and a new start leave: the stored files only.
    void restart()
    {
        // Users go before what they use: the widgets, then the models, then the database. The
        // settings are reopened last, so the next start reads them from the file.
        view.reset();
        Providers::install(nullptr);
        DatabaseHandler::close();
        reopenSettings();
        newView();
        // Without this the next start() would take the frame of the previous run for its own and
        // not wait.
        firstFrames = 0;
    }

    std::unique_ptr<QWidget> view;
    QString databaseFile; // the fixture's own file when empty
    int firstFrames = 0;
    bool startModelsAtFirstFrame = false;
};

TEST_F(ApplicationStartupTest, RunsEveryStepAndShowsTheRootInTheHostView)
{
    TambrixApp* app = start();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->parentWidget(), view.get());
    EXPECT_EQ(app->size(), QSize(1200, 800));
    EXPECT_TRUE(DatabaseHandler::isOpen());
    EXPECT_EQ(PackageInfo::current().version, "1.5.0");
    EXPECT_EQ(settings->getString(VersionBookkeeping::versionKey), QString("1.5.0"));
    EXPECT_FALSE(settings->contains(VersionBookkeeping::showAppUpdateKey)) << "first start";
    EXPECT_TRUE(startModelsAtFirstFrame);
    EXPECT_TRUE(app->home()->showsOnboarding());
}

// The start installs every seam between the areas; none is left for a page to find empty later.
TEST_F(ApplicationStartupTest, EverySeamIsInstalledByTheStart)
{
    // What earlier tests in this process installed goes first, so only the start can fill the seams.
    HighwayFrameHooks::reset();
    DrumKitTourHooks::reset();
    CourseHooks::reset();
    CoursePageHooks::reset();
    SettingsHooks::reset();
    EditProfileHooks::reset();
    ProfileCardHooks::reset();
    CommunityUpdateHooks::reset();
    ElectronicKitWizardHooks::reset();
    // These hooks are emptied one by one through the reference, which changes the shared set that
    // the start fills again.
    TabBarWidget::Hooks& tabBar = TabBarWidget::hooks();
    tabBar.makeProfileImage = {};
    tabBar.openMetalCourse = {};
    tabBar.presentAppLaunchDialogs = {};
    // Asked before the start to prove that empty seams are reported at all; otherwise the empty
    // list at the end would say nothing.
    const QStringList before = ApplicationStartup::uninstalledSeams();
    for (const char* seam : { "ProfileCardHooks.openClassroom", "ProfileCardHooks.confirmDecline", "TabBarWidget.makeProfileImage",
             "TabBarWidget.openMetalCourse" })
        EXPECT_TRUE(before.contains(QString::fromLatin1(seam))) << seam << " is reported while empty";

    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(ApplicationStartup::uninstalledSeams(), QStringList());
}

TEST_F(ApplicationStartupTest, TheRestClientReachesTheSharedStateWhileTheRootExists)
{
    start();
    // The cast also gives null for a session of another type, so this checks the kind of session
    // as well as its presence.
    EXPECT_NE(dynamic_cast<ApplicationUserSession*>(ApiClient::instance().userSession()), nullptr);
    // Deleting the view deletes the application in it. The client lives on as a shared instance,
    // so it must not keep a pointer to the session.
    view.reset();
    EXPECT_EQ(ApiClient::instance().userSession(), nullptr);
}

TEST_F(ApplicationStartupTest, AppearanceAndLanguageChoicesSurviveARestart)
{
    // A first start shows the onboarding. This key marks it as tried, so that the label looked up
    // at the end can be there.
    settings->setBool(VersionBookkeeping::triedOnboardingKey, true);
    start();
    Providers::of<LanguageModel>().updateLocale(QLocale(QLocale::German));
    Providers::of<AppearanceModel>().updateType(AppearanceType::dark);
    Providers::of<AppearanceModel>().updateColor(5);

    restart();
    TambrixApp* app = start();

    EXPECT_EQ(Providers::of<LanguageModel>().languageCode(), QString("de"));
    EXPECT_EQ(Providers::of<AppearanceModel>().appearanceType(), AppearanceType::dark);
    EXPECT_EQ(Providers::of<AppearanceModel>().appearanceItem(), 5);
    EXPECT_EQ(app->localizationScope().locale().language(), QLocale::German);
    // The text of a real label shows that the language reached the widgets and not just the model.
    const auto* freePlay = app->findChild<QLabel*>("kitTitle");
    ASSERT_NE(freePlay, nullptr);
    EXPECT_EQ(freePlay->text(), "Standard-Kit");
}

TEST_F(ApplicationStartupTest, RequestsCarryTheChosenLanguageOrTheShownOne)
{
    start();
    // Reads the header anew on each call, so the same clients must pick up a language change. A
    // missing header throws in at().
    const auto languageHeader = [] {
        return ApiClient::instance().authenticatedClient().defaultHeaders().at("language");
    };
    EXPECT_EQ(languageHeader(), "en");
    Providers::of<LanguageModel>().updateLocale(QLocale(QLocale::Japanese));
    EXPECT_EQ(languageHeader(), "ja");
    EXPECT_EQ(ApiClient::instance().publicClient().defaultHeaders().at("language"), "ja");
    // Clearing the choice falls back to the language shown, which is "en" because the options name
    // it as the only system language.
    Providers::of<LanguageModel>().updateLocale(std::nullopt);
    EXPECT_EQ(languageHeader(), "en");
}

TEST_F(ApplicationStartupTest, AFailingStepEndsTheStartBeforeTheUiAndIsReported)
{
    {
        // A schema step that cannot run: the version promises tables the file does not have.
        SQLite::Database broken(databasePath().toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // The enclosing block closes this connection before the start opens the same file.
        broken.exec("CREATE TABLE drum_kits (id INTEGER PRIMARY KEY)");
        broken.exec("PRAGMA user_version = 6");
    }

    EXPECT_TRUE(failsWhenAwaited(ApplicationStartup::run(options())));
    EXPECT_EQ(view->findChild<TambrixApp*>(), nullptr);
    // A failed start must not leave a registry behind that later code would take for a finished
    // one.
    EXPECT_FALSE(Providers::isInstalled());
    QFile reports(CrashReporter::shared().reportsFile());
    ASSERT_TRUE(reports.open(QIODevice::ReadOnly));
    EXPECT_TRUE(reports.readAll().contains("start-up failed"));
}

// A data folder that takes no writes: the program starts on a copy of the file in memory, keeps what the file
// holds, and the window says that nothing is saved and which folder it is.
TEST_F(ApplicationStartupTest, ADataFolderThatTakesNoWritesStartsOnACopyAndSaysNothingIsSaved)
{
    // The database gets a folder of its own, so only that one becomes read-only and the crash
    // reports can still be written beside it.
    const QString dataFolder = folder.filePath("data");
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    databaseFile = dataFolder + "/korvanta_database.db";
    settings->setBool(VersionBookkeeping::triedOnboardingKey, true);
    start();
    // Renaming the kit with the lowest id marks the file, so its content can be told from freshly
    // created built-in kits.
    DatabaseHandler::database().exec("UPDATE drum_kits SET name = 'My Kit' WHERE id = (SELECT MIN(id) FROM drum_kits)");
    const int kits = DatabaseHandler::database().execAndGet("SELECT COUNT(*) FROM drum_kits").getInt();
    // Closes the database before its bytes are read for the later comparison.
    restart();
    QFile stored(databaseFile);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray before = stored.readAll();
    stored.close();

    struct Case
    {
        const char* name;
        bool withFile;
    };
    // The order matters: the first case needs the file, and the second removes it. Each pass ends
    // the scope of its read-only guard, so the folder is no longer held when the file is deleted.
    for (const Case& test : { Case { "the folder of an earlier start", true }, Case { "a first start", false } })
    {
        SCOPED_TRACE(test.name);
        if (!test.withFile)
        {
            ASSERT_TRUE(QFile::remove(databaseFile));
        }
        tambrix::test::ReadOnlyFolder readOnly(dataFolder);
        // A process with administrator rights may write in spite of the folder's permissions. The
        // skip leaves the whole test, not just this case.
        if (!readOnly.held())
        {
            GTEST_SKIP() << "this process can write in any folder";
        }

        TambrixApp* app = start();
        ASSERT_NE(app, nullptr) << "the window is built";
        EXPECT_TRUE(DatabaseHandler::keptInMemory());
        SQLite::Database& database = DatabaseHandler::database();
        EXPECT_EQ(database.execAndGet("SELECT COUNT(*) FROM drum_kits").getInt(), kits) << "the built-in kits are there";
        // The number of kits is the same in both cases, but only a copy of the existing file can
        // contain the renamed one.
        EXPECT_EQ(database.execAndGet("SELECT COUNT(*) FROM drum_kits WHERE name = 'My Kit'").getInt(), test.withFile ? 1 : 0)
            << "what the file holds is kept";
        // The write has to succeed on the copy in memory. The comparison after the restart then
        // shows that it did not reach the file.
        database.exec("UPDATE drum_kits SET name = 'Changed'");
        const auto toasts = tambrix::test::shownToasts(*app);
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].texts.value(0), "Tambrix cannot save to its data folder, so your changes last only until you close "
                                             "it. Make this folder writable:");
        EXPECT_EQ(toasts[0].texts.value(1), QDir::toNativeSeparators(dataFolder));
        if (test.withFile)
        {
            QDir().mkpath("artefacts");
            for (const QSize size : { QSize(1440, 900), QSize(831, 751) })
            {
                view->resize(size);
                // Waits 100 ms longer than the overlay's animation, so the picture shows the
                // message in its final place.
                QTest::qWait(OverlayCard::animationMs + 100);
                app->grab().save(QString("artefacts/data-folder-read-only-%1.png").arg(size.width()));
            }
        }
        // Closes the copy in memory first, so a write made on closing would also show up in the
        // comparison.
        restart();
        if (test.withFile)
        {
            ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
            EXPECT_EQ(stored.readAll(), before) << "the file is left as it was";
            stored.close();
        }
    }
    EXPECT_FALSE(QFile::exists(databaseFile)) << "a first start leaves no file behind";
}

TEST_F(ApplicationStartupTest, AStartThatCanWriteItsFolderSaysNothingAboutIt)
{
    TambrixApp* app = start();
    EXPECT_FALSE(DatabaseHandler::keptInMemory());
    EXPECT_TRUE(tambrix::test::shownToasts(*app).empty());
}

TEST_F(ApplicationStartupTest, ASettingsFileThatCannotBeReadStartsFromDefaults)
{
    // A folder where the file should be cannot be read as settings.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("unreadable.ini")));
    // Static because a message handler is a plain function pointer and its lambda can't capture a
    // local. The list outlives the test, so it is cleared before use.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { logged << message; });
    SettingsStore unreadable(folder.filePath("unreadable.ini"));
    // Put back before the first assertion, so that a failing one can't leave the handler
    // installed, and so that only messages from building the store are counted.
    qInstallMessageHandler(previous);

    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains("starting from defaults")) << logged[0].toStdString();
    EXPECT_FALSE(unreadable.contains(VersionBookkeeping::triedOnboardingKey));
    // The store must stay usable after the failed read: a value set now is given back.
    VersionBookkeeping::run(unreadable, "1.5.0");
    EXPECT_EQ(unreadable.getString(VersionBookkeeping::versionKey), QString("1.5.0"));
}
