/*
 * Takes the program from the host's empty view to a running root widget with its data layer.
 * ApplicationStartup::run wraps runSteps, which does the work in a fixed order: the database,
 * package information and API client come before the shared models, the models before the root,
 * and the root before the data layer that hangs on it. Much of this sets up process-wide objects
 * that later steps fetch through static calls, so a step moved forward would find its ground
 * missing. Before the root is built, uninstalledSeams confirms that the listed hooks are filled. A
 * standard exception from any step is reported and passed on to the caller.
 */
#include "models/provider/AnimatedImageModel.h"
#include "ApplicationStartup.h"
#include "utils/navigation/ConnectionScreenPresenter.h"
#include "utils/navigation/Navigator.h"

#include "DataLayerWiring.h"
#include "MediaPlayerSetup.h"
#include "RequestLanguageHeader.h"
#include "services/MenuBarTitles.h"
#include "VersionBookkeeping.h"

#include "LocalizationScope.h"
#include "TambrixEmbedder.h"
#include "models/provider/LanguageModel.h"
#include "models/provider/ProviderHelper.h"
#include "models/provider/UserModel.h"
#include "models/provider/Providers.h"
#include "screens/root/TambrixApp.h"
#include "screens/classroom/ClassroomPages.h"
#include "screens/courses/CoursesTab.h"
#include "screens/profile/ProfileScreen.h"
#include "services/TambrixInterop.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/analytics/CrashReporter.h"
#include "services/api/ApiClient.h"
#include "services/database/DatabaseHandler.h"
#include "services/database/LibraryDatabaseService.h"
#include "services/links/DeepLinkSource.h"
#include "utils/Clock.h"
#include "utils/ConnectivityMonitor.h"
#include "utils/Scheduler.h"
#include "utils/SecureStore.h"
#include "utils/SettingsStore.h"
#include "widgets/TambrixToast.h"
#include "widgets/dialogs/AppLaunchDialogs.h"
#include "screens/account/EditProfileHooks.h"
#include "screens/account/SettingsHooks.h"
#include "screens/courses/CourseHooks.h"
#include "screens/courses/CoursePageHooks.h"
#include "screens/onboarding/ElectronicKitWizardHooks.h"
#include "screens/profile/ProfileScreenHooks.h"
#include "screens/settings/CommunityUpdateHooks.h"
#include "screens/tour/DrumKitTourHooks.h"
#include "widgets/playalong/HighwayFrameHooks.h"
#include "widgets/profile/ProfileCardHooks.h"
#include "widgets/tab_bar/TabBarTutorial.h"
#include "widgets/tab_bar/TabBarWidget.h"

#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QTimeZone>
#include <QWidget>

#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace {

// Adds "Table.member" for each member of the table that is empty.
void collect(QStringList& missing, const char* name, std::initializer_list<std::pair<const char*, bool>> members)
{
    // Keeps the order of the list, so the message names the gaps in the order of the tables.
    for (const auto& [member, installed] : members)
        if (!installed)
            missing << QString::fromLatin1(name) + QLatin1Char('.') + QString::fromLatin1(member);
}

void bindToHostEngine(const TambrixEmbedder* embedder, SettingsStore* settings)
{
    // Without an embedder the two engine fields keep their defaults, and the start goes on.
    TambrixInterop::Environment environment;
    if (embedder != nullptr)
    {
        environment.nativeApi = embedder->nativeApi;
        environment.messengerApi = embedder->messenger;
    }
    environment.settings = settings;
    // Runs when the instrument list is asked for, not now, so it reads the selection of that
    // moment. The lambda keeps the bare settings pointer, so the store has to live as long as the
    // environment; with null the shared store is taken at that time.
    environment.instrumentList = [settings]() -> QCoro::Task<QString> {
        co_return LibraryDatabaseService::getSelectedLibrarySounds(settings != nullptr ? *settings : SettingsStore::instance());
    };
    TambrixInterop::setEnvironment(std::move(environment));
}

void handleDatabaseInit(const std::optional<QString>& path, SettingsStore* settings)
{
    DatabaseHandler::Options options;
    // Without a path the one preset in the options stays in force.
    if (path)
        options.path = *path;
    options.settings = settings;
    options.reportNonFatal = [](const QString& message) { CrashReporter::shared().recordError(message, false); };
    DatabaseHandler::setupDatabase(options);
}

void installApiClient(const PackageInfo& info, SettingsStore& settings)
{
    // Static because the client keeps a pointer to the clock and lives on after this function
    // returns. The settings store, passed by address as well, has to outlast the client for the
    // same reason.
    static SystemClock systemClock;
    ApiClient::Options options;
    options.settings = &settings;
    options.secureStore = &SecureStore::instance();
    options.clock = &systemClock;
    options.scheduler = &Scheduler::shared();
    options.version = info.version;
    options.build = info.buildNumber;
    // No language yet: the root does not exist. RequestLanguageHeader sets it once the root is built.
    options.languageCode = [] { return std::optional<QString>(); };
    // A function rather than a fixed name: the system is asked at each call, so a change of time
    // zone during the run is noticed.
    options.timeZoneName = [] { return QString::fromUtf8(QTimeZone::systemTimeZoneId()); };
    // The later steps reach the client through ApiClient::instance(), so nothing that sends
    // requests may be started before this.
    ApiClient::install(std::make_unique<ApiClient>(std::move(options)));
}

// A database kept in memory loses the run's changes at the end: the window says so and names the folder.
void tellWhenNothingIsSaved(TambrixApp& app, const QString& databasePath)
{
    // With a database on disk there is nothing to tell.
    if (!DatabaseHandler::keptInMemory())
        return;
    // Names the folder and not the file: a database at "/data/app/store.db" shows "/data/app",
    // with the separators of the platform.
    TambrixToast::showToastWithAddress(app.rootNavigator(), app.localizationScope().localizations().dataFolderReadOnlyError(),
        QDir::toNativeSeparators(QFileInfo(databasePath).absolutePath()));
}

// After a rebuilt database the stored tokens can outlive the user row: the sign-in comes back from the
// server, or the window says why the user shows as signed out.
QCoro::Task<> restoreStoredSignIn(QPointer<DataLayerWiring> wiring, QPointer<TambrixApp> app)
{
    // The answer can take a while, and the root may be closed by then. The QPointers turn null in
    // that case, so the toast is tried only on a living root. Outcomes other than unreachable show
    // nothing here.
    const DataLayerWiring::SignInRestore outcome = co_await DataLayerWiring::restoreStoredSignIn(wiring);
    if (outcome == DataLayerWiring::SignInRestore::unreachable && !app.isNull())
        TambrixToast::showToastWithImage(
            app->rootNavigator(), app->localizationScope().localizations().sessionRestoreError(), TambrixToast::errorImage);
}

// A session the server ended signs the user out in the middle of whatever they were doing: the window says
// why, once per ending (the tokens are gone with it, so no later request ends it again).
void tellWhenTheSessionEnds(TambrixApp& app)
{
    // The root is the context object of the connection, so Qt cuts it when the root is destroyed.
    QObject::connect(&ApiClient::instance(), &ApiClient::sessionExpired, &app, [root = QPointer<TambrixApp>(&app)] {
        if (!root.isNull())
            TambrixToast::showToastWithImage(
                root->rootNavigator(), root->localizationScope().localizations().sessionEndedError(), TambrixToast::errorImage);
    });
}

// The program's one instance on this profile is claimed before anything else, the first-run onboarding
// included: a later start finds it and hands over instead of opening a second window on the same database.
void claimSingleInstance(QWidget* view)
{
    DeepLinkSource& links = DeepLinkSource::instance();
    QString error;
    // A failed claim is only logged: the program still starts, but a later start may not find it.
    if (!links.listen(&error))
        qWarning().noquote() << "single instance not claimed:" << error;
    // Without a view there is no window to bring forward, so only the claim is made.
    if (view == nullptr)
        return;
    // Until the tab bar takes the links over, a later start brings this window forward.
    QObject::connect(&links, &DeepLinkSource::showRequested, view, [view] {
        // The view can be a child inside the host's window, and only the top-level window can be
        // restored and raised.
        QWidget* top = view->window();
        // Clears the minimized bit alone: a window that was maximized and then minimized comes
        // back maximized. After that, show handles a hidden window, raise puts it above the others
        // and activateWindow asks for the keyboard focus.
        top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
        top->show();
        top->raise();
        top->activateWindow();
    });
}

// The options are taken by value, since the coroutine is suspended on the way and the caller's
// object could be gone when it goes on.
QCoro::Task<TambrixApp*> runSteps(ApplicationStartup::Options options)
{
    claimSingleInstance(options.view);

    // 1. Bind to the host's engine (the bridge itself is created later, at its first use).
    bindToHostEngine(options.embedder, options.settings);

    // 2. Analytics and crash reporting, then the toolkit's error reports to the crash reporter.
    AnalyticsSink::target();
    // Stands ahead of the database step, whose set-up sends its non-fatal errors to this reporter.
    CrashReporter::shared();
    if (options.routeToolkitErrors)
        CrashReporter::routeToolkitErrors();

    // 3. The media player.
    MediaPlayerSetup::ensureInitialized();

    // 4. The local database is open and migrated before anything reads it.
    handleDatabaseInit(options.databasePath, options.settings);

    // 5. The package information.
    PackageInfo::fill(options.packageInfo);

    // 6. The settings store (an unreadable file starts from defaults and says so in the log).
    SettingsStore& settings = options.settings != nullptr ? *options.settings : SettingsStore::instance();
    // Version and build come from the package information, so step 5 has to be done by now.
    installApiClient(PackageInfo::current(), settings);

    // 7. Version bookkeeping.
    VersionBookkeeping::run(settings, PackageInfo::current().version);

    // 8. The shared models.
    const QPointer<QWidget> view = options.view;
    // The start can be suspended here while the host closes its window. The QPointer taken just
    // before notices that, whereas the bare pointer in the options would keep its old value.
    Providers::install(co_await ProviderHelper::createProviders(ProviderHelper::Options { &settings }));
    // These installs have to stand before the check below, which ends the start if a listed hook
    // is still empty. An install moved behind it would make each start fail.
    CoursesTab::installMetalLink();
    AppLaunchDialogs::installInTabBar();
    ConnectionScreenPresenter::install();
    ProfileScreen::install();
    ClassroomPages::install();
    AnimatedImageModel::installFrameHooks();
    if (const QStringList missing = ApplicationStartup::uninstalledSeams(); !missing.isEmpty())
        throw std::runtime_error("seams left empty: " + missing.join(QStringLiteral(", ")).toStdString());
    // Both halves are needed: a start without a view is allowed and leaves both pointers null,
    // while a view destroyed meanwhile leaves the bare pointer set and only the QPointer null.
    if (options.view != nullptr && view.isNull())
        throw std::runtime_error("the host's view closed during the start");

    // 9. The root view under the shared models.
    TambrixApp::Options rootOptions;
    rootOptions.settings = &settings;
    // Moved out of the options, so neither this callback nor the languages can be read from there
    // further down.
    rootOptions.afterFirstFrame = std::move(options.afterFirstFrame);
    rootOptions.systemLanguages = std::move(options.systemLanguages);
    auto* app = new TambrixApp(std::move(rootOptions), options.view);
    // Supplies the language that the API client was installed without. It needs the language model
    // from step 8 and the localization scope of the root, hence its place here.
    RequestLanguageHeader::follow(ApiClient::instance(), Providers::of<LanguageModel>(), app->localizationScope(), app);
    MenuBarTitles::follow(TambrixInterop::instance().sender(), app->localizationScope(), app);

    // 10. The data layer reaches the shared state through the root's lifetime; queued requests replay now.
    DataLayerWiring::Options wiring;
    // The session gets bare addresses, so the user model and the settings must outlive the data
    // layer. It shares the clock of the API client, so both go by the same time.
    wiring.session.userModel = &Providers::of<UserModel>();
    wiring.session.settings = &settings;
    wiring.session.clock = &ApiClient::instance().clock();
    // A factory, called once and only if the caller gave one; otherwise the wiring keeps its
    // default.
    if (options.connectivity)
        wiring.connectivity = options.connectivity();
    auto* dataLayer = new DataLayerWiring(std::move(wiring), app);
    dataLayer->start();
    tellWhenNothingIsSaved(*app, options.databasePath.value_or(DatabaseHandler::defaultPath()));
    // Connected before the sign-in is restored, so that a session which the server ends during
    // that exchange is announced too.
    tellWhenTheSessionEnds(*app);
    // Not awaited: the window appears without waiting for the server, and a toast may follow
    // later.
    restoreStoredSignIn(dataLayer, app);
    if (options.view != nullptr)
    {
        // A layout takes over the size of the root from here on. Without one, the root gets the
        // view's present size once.
        if (options.view->layout() != nullptr)
            options.view->layout()->addWidget(app);
        else
            app->resize(options.view->size());
        // Qt does not show a child added to a view that is already visible by itself. Without a
        // view the root is returned hidden, and showing it is left to the caller.
        app->show();
    }
    co_return app;
}

} // namespace

// Uses one token for both the text and the access, so the reported name cannot differ from the
// member tested: TAMBRIX_SEAM(courseHooks, stopPreview) gives "stopPreview" with true once that
// hook is set.
#define TAMBRIX_SEAM(table, member) std::pair<const char*, bool> { #member, static_cast<bool>((table).member) }

// Returns entries such as "CourseHooks.stopPreview" for the empty hooks, and an empty list when
// all the listed ones are set. It only reads the tables. The members are written out by hand: a
// hook added to a table is not checked until it gets a line here too, and a hook that may stay
// empty must not be listed, since runSteps throws on any entry.
QStringList ApplicationStartup::uninstalledSeams()
{
    QStringList missing;
    const auto& highwayFrameHooks = HighwayFrameHooks::shared();
    collect(missing, "HighwayFrameHooks", {
        TAMBRIX_SEAM(highwayFrameHooks, pauseDialog),
        TAMBRIX_SEAM(highwayFrameHooks, sensorDisconnectedDialog),
        TAMBRIX_SEAM(highwayFrameHooks, showConnectionScreen),
        TAMBRIX_SEAM(highwayFrameHooks, pauseButton),
        TAMBRIX_SEAM(highwayFrameHooks, playbackControls),
        TAMBRIX_SEAM(highwayFrameHooks, songScrubber),
    });
    const auto& drumKitTourHooks = DrumKitTourHooks::shared();
    collect(missing, "DrumKitTourHooks", {
        TAMBRIX_SEAM(drumKitTourHooks, setupDrumKits),
        TAMBRIX_SEAM(drumKitTourHooks, currentDrum),
        TAMBRIX_SEAM(drumKitTourHooks, nextAssignment),
        TAMBRIX_SEAM(drumKitTourHooks, resetAssignments),
        TAMBRIX_SEAM(drumKitTourHooks, setPadAssignmentMode),
        TAMBRIX_SEAM(drumKitTourHooks, setTargetNote),
        TAMBRIX_SEAM(drumKitTourHooks, positionModel),
        TAMBRIX_SEAM(drumKitTourHooks, kitItems),
        TAMBRIX_SEAM(drumKitTourHooks, showExplanationDialog),
        TAMBRIX_SEAM(drumKitTourHooks, openHitTest),
        TAMBRIX_SEAM(drumKitTourHooks, exploreCourses),
        TAMBRIX_SEAM(drumKitTourHooks, sendMusicFiles),
        TAMBRIX_SEAM(drumKitTourHooks, setVolume),
        TAMBRIX_SEAM(drumKitTourHooks, playSong),
        TAMBRIX_SEAM(drumKitTourHooks, stopSong),
        TAMBRIX_SEAM(drumKitTourHooks, sampleModel),
        TAMBRIX_SEAM(drumKitTourHooks, readAsset),
    });
    const auto& courseHooks = CourseHooks::shared();
    collect(missing, "CourseHooks", {
        TAMBRIX_SEAM(courseHooks, openCoursePage),
        TAMBRIX_SEAM(courseHooks, openAppearancePage),
        TAMBRIX_SEAM(courseHooks, showTooltipPlayer),
        TAMBRIX_SEAM(courseHooks, previewPlaying),
        TAMBRIX_SEAM(courseHooks, stopPreview),
        TAMBRIX_SEAM(courseHooks, loadFirstKit),
        TAMBRIX_SEAM(courseHooks, fingerDrumming),
        TAMBRIX_SEAM(courseHooks, setFingerDrumming),
    });
    // Some names occur in two tables, such as playSong and stopSong here and in DrumKitTourHooks.
    // Filling one does not fill the other, and the table name in front tells them apart in the
    // report.
    const auto& coursePageHooks = CoursePageHooks::shared();
    collect(missing, "CoursePageHooks", {
        TAMBRIX_SEAM(coursePageHooks, loadSong),
        TAMBRIX_SEAM(coursePageHooks, openPracticeScreen),
        TAMBRIX_SEAM(coursePageHooks, openRunScreen),
        TAMBRIX_SEAM(coursePageHooks, clearNoteHighway),
        TAMBRIX_SEAM(coursePageHooks, restoreDrumKit),
        TAMBRIX_SEAM(coursePageHooks, selectedKitPosition),
        TAMBRIX_SEAM(coursePageHooks, previewFile),
        TAMBRIX_SEAM(coursePageHooks, sendPreview),
        TAMBRIX_SEAM(coursePageHooks, playSong),
        TAMBRIX_SEAM(coursePageHooks, stopSong),
        TAMBRIX_SEAM(coursePageHooks, stopPlayingSong),
        TAMBRIX_SEAM(coursePageHooks, showDifficultyDialog),
        TAMBRIX_SEAM(coursePageHooks, showInfoDialog),
        TAMBRIX_SEAM(coursePageHooks, showPracticeDialog),
        TAMBRIX_SEAM(coursePageHooks, showPerformDialog),
        TAMBRIX_SEAM(coursePageHooks, showAchievementTutorial),
        TAMBRIX_SEAM(coursePageHooks, showTooltipBubble),
        TAMBRIX_SEAM(coursePageHooks, openExploreCourses),
        TAMBRIX_SEAM(coursePageHooks, profilePicture),
        TAMBRIX_SEAM(coursePageHooks, openProfile),
        TAMBRIX_SEAM(coursePageHooks, tensionRodsRating),
        TAMBRIX_SEAM(coursePageHooks, progressGraph),
        TAMBRIX_SEAM(coursePageHooks, timingPanel),
        TAMBRIX_SEAM(coursePageHooks, dynamicsPanel),
    });
    // setFingerDrumming stands in CourseHooks as well, and sendSupportEmail in
    // ElectronicKitWizardHooks below; each has to be installed separately.
    const auto& settingsHooks = SettingsHooks::shared();
    collect(missing, "SettingsHooks", {
        TAMBRIX_SEAM(settingsHooks, pageFor),
        TAMBRIX_SEAM(settingsHooks, logOut),
        TAMBRIX_SEAM(settingsHooks, updateUser),
        TAMBRIX_SEAM(settingsHooks, confirmPrivateAccount),
        TAMBRIX_SEAM(settingsHooks, openOnboarding),
        TAMBRIX_SEAM(settingsHooks, setFingerDrumming),
        TAMBRIX_SEAM(settingsHooks, openSetupHelp),
        TAMBRIX_SEAM(settingsHooks, openFaq),
        TAMBRIX_SEAM(settingsHooks, sendSupportEmail),
        TAMBRIX_SEAM(settingsHooks, makePicker),
        TAMBRIX_SEAM(settingsHooks, reloadContent),
    });
    const auto& editProfileHooks = EditProfileHooks::shared();
    collect(missing, "EditProfileHooks", {
        TAMBRIX_SEAM(editProfileHooks, makeProfilePicture),
        TAMBRIX_SEAM(editProfileHooks, openLocationEditor),
        TAMBRIX_SEAM(editProfileHooks, showBirthDatePicker),
        TAMBRIX_SEAM(editProfileHooks, pickPhotoFile),
    });
    const auto& profileScreenHooks = ProfileScreenHooks::shared();
    collect(missing, "ProfileScreenHooks", {
        TAMBRIX_SEAM(profileScreenHooks, openFollowList),
        TAMBRIX_SEAM(profileScreenHooks, openNotifications),
        TAMBRIX_SEAM(profileScreenHooks, openProfile),
        TAMBRIX_SEAM(profileScreenHooks, openInvite),
        TAMBRIX_SEAM(profileScreenHooks, openSettings),
        TAMBRIX_SEAM(profileScreenHooks, openEditProfile),
        TAMBRIX_SEAM(profileScreenHooks, openContact),
        TAMBRIX_SEAM(profileScreenHooks, getProfileActivity),
    });
    const auto& profileCardHooks = ProfileCardHooks::shared();
    collect(missing, "ProfileCardHooks", {
        TAMBRIX_SEAM(profileCardHooks, fetchStudents),
        TAMBRIX_SEAM(profileCardHooks, fetchOwnHomework),
        TAMBRIX_SEAM(profileCardHooks, resetHomework),
        TAMBRIX_SEAM(profileCardHooks, acceptInvite),
        TAMBRIX_SEAM(profileCardHooks, declineInvite),
        TAMBRIX_SEAM(profileCardHooks, openClassroom),
        TAMBRIX_SEAM(profileCardHooks, openOwnHomework),
        TAMBRIX_SEAM(profileCardHooks, confirmDecline),
    });
    const auto& communityUpdateHooks = CommunityUpdateHooks::shared();
    collect(missing, "CommunityUpdateHooks", {
        TAMBRIX_SEAM(communityUpdateHooks, locationEditor),
        TAMBRIX_SEAM(communityUpdateHooks, profilePicture),
        TAMBRIX_SEAM(communityUpdateHooks, changeProfilePicture),
    });
    const auto& electronicKitWizardHooks = ElectronicKitWizardHooks::shared();
    collect(missing, "ElectronicKitWizardHooks", {
        TAMBRIX_SEAM(electronicKitWizardHooks, pollDevices),
        TAMBRIX_SEAM(electronicKitWizardHooks, cableSearchingView),
        TAMBRIX_SEAM(electronicKitWizardHooks, sendSupportEmail),
    });
    // This table belongs to the widget class and is reached through hooks() instead of shared();
    // the check is the same.
    const auto& tabBarWidget = TabBarWidget::hooks();
    collect(missing, "TabBarWidget", {
        TAMBRIX_SEAM(tabBarWidget, startFreePlayTracking),
        TAMBRIX_SEAM(tabBarWidget, endActivityTracking),
        TAMBRIX_SEAM(tabBarWidget, devicesListed),
        TAMBRIX_SEAM(tabBarWidget, onboarding),
        TAMBRIX_SEAM(tabBarWidget, observeOnboarding),
        TAMBRIX_SEAM(tabBarWidget, presentAppLaunchDialogs),
        TAMBRIX_SEAM(tabBarWidget, readFollowModel),
        TAMBRIX_SEAM(tabBarWidget, fetchAllData),
        TAMBRIX_SEAM(tabBarWidget, getElectronicDrumKits),
        TAMBRIX_SEAM(tabBarWidget, openMetalCourse),
        TAMBRIX_SEAM(tabBarWidget, makeProfileImage),
    });
    // A single hook behind a function, not a member of a table, so the macro does not fit and the
    // entry is written out in the same form.
    if (!TabBarTutorial::showBubble())
        missing << QStringLiteral("TabBarTutorial.showBubble");
    return missing;
}

#undef TAMBRIX_SEAM

QCoro::Task<TambrixApp*> ApplicationStartup::run(Options options)
{
    try
    {
        // The co_await has to stay inside the try. Returning the task of runSteps directly would
        // carry its exception past this handler to whoever awaits it, and nothing would be
        // reported.
        co_return co_await runSteps(std::move(options));
    }
    catch (const std::exception& error)
    {
        // Nothing is shown: the host's window stays empty, the report says why.
        CrashReporter::shared().recordError(QStringLiteral("start-up failed: ") + QString::fromUtf8(error.what()), true);
        // The text goes in as an argument, so a percent sign in it is not read as a format.
        qWarning("start-up failed: %s", error.what());
        // Rethrows the same exception with its type intact, so the awaiting caller learns of the
        // failure and gets no root.
        throw;
    }
}
