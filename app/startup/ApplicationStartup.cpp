#include "models/provider/AnimatedImageModel.h"
#include "widgets/playalong/DynamicConsistencyMeterWidget.h"
#include "ApplicationStartup.h"
#include "utils/navigation/ConnectionScreenPresenter.h"

#include "DataLayerWiring.h"
#include "MediaPlayerSetup.h"
#include "RequestLanguageHeader.h"
#include "VersionBookkeeping.h"

#include "TambrixEmbedder.h"
#include "models/provider/LanguageModel.h"
#include "models/provider/ProviderHelper.h"
#include "models/provider/UserModel.h"
#include "models/provider/Providers.h"
#include "screens/playalong/PlayAlongScreen.h"
#include "screens/playalong/PlayAlongSummaryScreen.h"
#include "screens/root/TambrixApp.h"
#include "screens/classroom/ClassroomPages.h"
#include "screens/connection/SensorPagesHooks.h"
#include "screens/profile/ProfileScreen.h"
#include "screens/settings/SettingsPages.h"
#include "services/TambrixInterop.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/analytics/CrashReporter.h"
#include "services/api/ApiClient.h"
#include "services/database/DatabaseHandler.h"
#include "services/database/LibraryDatabaseService.h"
#include "utils/Clock.h"
#include "utils/ConnectivityMonitor.h"
#include "utils/Scheduler.h"
#include "utils/SecureStore.h"
#include "utils/SettingsStore.h"
#include "widgets/dialogs/DialogHooks.h"
#include "widgets/playalong/PlayAlongHighwayView.h"
#include "widgets/playalong/SheetMusicWidget.h"

#include <QLayout>
#include <QTimeZone>
#include <QWidget>

#include <exception>
#include <stdexcept>

namespace {

void bindToHostEngine(const TambrixEmbedder* embedder, SettingsStore* settings)
{
    TambrixInterop::Environment environment;
    if (embedder != nullptr)
    {
        environment.nativeApi = embedder->nativeApi;
        environment.messengerApi = embedder->messenger;
    }
    environment.settings = settings;
    environment.instrumentList = [settings]() -> QCoro::Task<QString> {
        co_return LibraryDatabaseService::getSelectedLibrarySounds(settings != nullptr ? *settings : SettingsStore::instance());
    };
    TambrixInterop::setEnvironment(std::move(environment));
}

void handleDatabaseInit(const std::optional<QString>& path, SettingsStore* settings)
{
    DatabaseHandler::Options options;
    if (path)
        options.path = *path;
    options.settings = settings;
    options.reportNonFatal = [](const QString& message) { CrashReporter::shared().recordError(message, false); };
    DatabaseHandler::setupDatabase(options);
}

void installApiClient(const PackageInfo& info, SettingsStore& settings)
{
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
    options.timeZoneName = [] { return QString::fromUtf8(QTimeZone::systemTimeZoneId()); };
    ApiClient::install(std::make_unique<ApiClient>(std::move(options)));
}

QCoro::Task<TambrixApp*> runSteps(ApplicationStartup::Options options)
{
    // 1. Bind to the host's engine (the bridge itself is created later, at its first use).
    bindToHostEngine(options.embedder, options.settings);

    // 2. Analytics and crash reporting, then the toolkit's error reports to the crash reporter.
    AnalyticsSink::target();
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
    installApiClient(PackageInfo::current(), settings);

    // 7. Version bookkeeping.
    VersionBookkeeping::run(settings, PackageInfo::current().version);

    // 8. The shared models.
    const QPointer<QWidget> view = options.view;
    Providers::install(co_await ProviderHelper::createProviders(ProviderHelper::Options { &settings }));
    PlayAlongHighwayView::install();
    SheetMusicWidget::install();
    PlayAlongScreen::installSidePanelHooks();
    PlayAlongScreen::installOverlayHooks(PlayAlongScreenHooks::shared());
    DialogHooks::install();
    ConnectionScreenPresenter::install();
    SensorPagesHooks::install();
    ProfileScreen::install();
    ClassroomPages::install();
    SettingsPages::install();
    AnimatedImageModel::installFrameHooks();
    DynamicConsistencyMeterWidget::installHighwayMeters();
    DynamicConsistencyMeterWidget::installSheetMusicMeters();
    PlayAlongSummaryScreen::install();
    if (options.view != nullptr && view.isNull())
        throw std::runtime_error("the host's view closed during the start");

    // 9. The root view under the shared models.
    TambrixApp::Options rootOptions;
    rootOptions.settings = &settings;
    rootOptions.afterFirstFrame = std::move(options.afterFirstFrame);
    rootOptions.systemLanguages = std::move(options.systemLanguages);
    auto* app = new TambrixApp(std::move(rootOptions), options.view);
    RequestLanguageHeader::follow(ApiClient::instance(), Providers::of<LanguageModel>(), app->localizationScope(), app);

    // 10. The data layer reaches the shared state through the root's lifetime; queued requests replay now.
    DataLayerWiring::Options wiring;
    wiring.session.userModel = &Providers::of<UserModel>();
    wiring.session.settings = &settings;
    wiring.session.clock = &ApiClient::instance().clock();
    if (options.connectivity)
        wiring.connectivity = options.connectivity();
    (new DataLayerWiring(std::move(wiring), app))->start();
    if (options.view != nullptr)
    {
        if (options.view->layout() != nullptr)
            options.view->layout()->addWidget(app);
        else
            app->resize(options.view->size());
        app->show();
    }
    co_return app;
}

} // namespace

QCoro::Task<TambrixApp*> ApplicationStartup::run(Options options)
{
    try
    {
        co_return co_await runSteps(std::move(options));
    }
    catch (const std::exception& error)
    {
        // Nothing is shown: the host's window stays empty, the report says why.
        CrashReporter::shared().recordError(QStringLiteral("start-up failed: ") + QString::fromUtf8(error.what()), true);
        qWarning("start-up failed: %s", error.what());
        throw;
    }
}
