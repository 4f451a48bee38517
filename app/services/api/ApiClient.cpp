/*
 * Builds and hands out the process's REST client: a public and an authenticated HTTP client that
 * share a base URL and starting headers but differ in their interceptors. The selected environment
 * is process-wide and read when a client is constructed, so it has to be set before the first
 * instance() call to take effect by itself. Token headers are loaded separately by
 * getTokenHeaders, which announces them with a signal.
 */
#include "ApiClient.h"

#include "interceptors/HeaderInterceptor.h"
#include "interceptors/LoggingInterceptor.h"
#include "interceptors/RefreshTokenInterceptor.h"
#include "interceptors/ServerReachInterceptor.h"
#include "utils/Clock.h"
#include "utils/Scheduler.h"
#include "utils/SecureStore.h"
#include "utils/SettingsStore.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTimeZone>

namespace {

Environment selectedEnvironment = Environment::production;
std::unique_ptr<ApiClient>& processClient()
{
    static std::unique_ptr<ApiClient> client;
    return client;
}

} // namespace

ApiClient::ApiClient(Options clientOptions) : options(std::move(clientOptions))
{
    // Fills in missing callbacks, since calling an empty std::function throws. languageCode must
    // be set before headers() runs further down.
    if (!options.timeZoneName)
        options.timeZoneName = [] { return QString::fromUtf8(QTimeZone::systemTimeZoneId()); };
    if (!options.languageCode)
        options.languageCode = [] { return std::optional<QString>(); };
    // Dereferences both stores, so options without them cannot be used. The token store must also
    // exist before the header interceptor below is given it.
    tokenStore = std::make_unique<TokenStore>(*options.secureStore, *options.settings);

    const QUrl base = serverUrl(selectedEnvironment);
    // One per client, ahead of the refresh: it sees every failure as it came.
    const auto reach = [this] {
        return std::make_shared<ServerReachInterceptor>([this] { emit serverReached(); }, [this] { emit serverMissed(); });
    };
    publicHttp = std::make_unique<HttpClient>(base, headers());
    publicHttp->addInterceptor(std::make_shared<LoggingInterceptor>());
    publicHttp->addInterceptor(reach());

    authenticatedHttp = std::make_unique<HttpClient>(base, headers());
    authenticatedHttp->addInterceptor(std::make_shared<LoggingInterceptor>());
    authenticatedHttp->addInterceptor(reach());
    authenticatedHttp->addInterceptor(std::make_shared<HeaderInterceptor>(*tokenStore));
    authenticatedHttp->addInterceptor(std::make_shared<RefreshTokenInterceptor>(*this));
}

ApiClient::~ApiClient() = default;

ApiClient& ApiClient::instance()
{
    auto& client = processClient();
    if (!client)
    {
        // Static because the options hold only a pointer to the clock, which has to outlive this
        // call.
        static SystemClock systemClock;
        Options defaults;
        defaults.settings = &SettingsStore::instance();
        defaults.secureStore = &SecureStore::instance();
        defaults.clock = &systemClock;
        defaults.scheduler = &Scheduler::shared();
        defaults.version = QCoreApplication::applicationVersion();
        // Read once, at first use: the "buildNumber" property must be set on the application
        // before then, or the build header stays empty.
        defaults.build = QCoreApplication::instance() != nullptr
            ? QCoreApplication::instance()->property("buildNumber").toString()
            : QString();
        client = std::make_unique<ApiClient>(std::move(defaults));
    }
    return *client;
}

void ApiClient::install(std::unique_ptr<ApiClient> client)
{
    // The earlier client is destroyed here, so references taken from instance() become invalid.
    // After installing null, the next instance() builds a default client.
    processClient() = std::move(client);
}

Environment ApiClient::environment()
{
    return selectedEnvironment;
}

void ApiClient::setEnvironment(Environment environment)
{
    selectedEnvironment = environment;
}

QUrl ApiClient::serverUrl(Environment environment)
{
    const QByteArray overridden = qgetenv("TAMBRIX_API_URL");
    // The variable wins for both environments; an empty one counts as not set.
    if (!overridden.isEmpty())
        return QUrl(QString::fromUtf8(overridden));
    const bool production = environment == Environment::production;
    const QString key = production ? QStringLiteral("apiProductionUrl") : QStringLiteral("apiStagingUrl");
    const QString fallback = production ? QStringLiteral("https://api.tambrix.example")
                                        : QStringLiteral("https://staging.api.tambrix.example");
    return QUrl(SettingsStore::instance().getString(key).value_or(fallback));
}

std::map<QByteArray, QByteArray> ApiClient::headers() const
{
    std::map<QByteArray, QByteArray> result {
        { "version", options.version.toUtf8() },
        { "build", options.build.toUtf8() },
    };
    // Asked anew at each call; without a language the header is left out, not sent empty.
    if (const auto language = options.languageCode())
        result["language"] = language->toUtf8();
    return result;
}

void ApiClient::setBaseUrl(const QUrl& url)
{
    publicHttp->setBaseUrl(url);
    authenticatedHttp->setBaseUrl(url);
}

QCoro::Task<> ApiClient::getTokenHeaders()
{
    // The client may be destroyed while the read is suspended, for example by install. The guarded
    // pointer then turns null, and the coroutine ends before it touches a member.
    const QPointer<ApiClient> self(this);
    const std::optional<Tokens> stored = co_await tokenStore->read();
    if (!self)
        co_return;
    std::map<QByteArray, QByteArray> result;
    if (stored)
        result[tokenHeader] = stored->accessToken.toUtf8();
    // Set even when no tokens are stored: an empty map means "looked and found none", unlike the
    // initial nullopt. It is assigned before the signal so that slots read the new value.
    currentTokenHeaders = std::move(result);
    emit tokenHeadersChanged();
}
