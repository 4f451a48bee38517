/*
 * Builds the surroundings the device models run in and records what they ask for. The constructor
 * opens a database in the temporary home and brings the bridge up over the fake engine. services()
 * then hands out callbacks that write into the bed's counters and lists, while calls to the engine
 * are read back as text lines.
 */
#include "DeviceTestBed.h"

#include "PortRegistry.h"
#include "models/requests/DrumKitConnectRequest.h"
#include "services/database/DatabaseHandler.h"

#include <QCoroTask>

namespace {

QCoro::Task<QString> noSounds() { co_return QStringLiteral("[]"); }

// An argument that is neither string, int32 nor bool, such as a double, comes out as a question
// mark, so its value can't be checked through engineCalls().
QString describe(const tambrix::NativeValue& value)
{
    if (value.is<std::string>())
        return QString::fromStdString(value.as<std::string>());
    if (value.is<int32_t>())
        return QString::number(value.as<int32_t>());
    if (value.is<bool>())
        return value.as<bool>() ? "true" : "false";
    return "?";
}

} // namespace

DeviceTestBed::DeviceTestBed()
{
    fake_engine::reset();
    DatabaseHandler::Options options;
    options.path = home.path() + "/data/korvanta_database.db";
    options.settings = &settings;
    options.reportNonFatal = [](const QString&) {};
    DatabaseHandler::setupDatabase(options);

    TambrixInterop::Environment environment;
    environment.nativeApi = tambrix::PortRegistry::api();
    environment.settings = &settings;
    environment.instrumentList = &noSounds;
    bridge = std::make_unique<TambrixInterop>(std::move(environment));
    fake_engine::postSetupComplete();
    tambrix::test::runEventLoopUntil([this] { return bridge->sender().initialized(); });
    // Calls made while the bridge started up lie before this mark and stay out of engineCalls().
    engineCallsSeen = fake_engine::calls().size();
}

DeviceTestBed::~DeviceTestBed()
{
    // The bridge goes first, while the database and the fake engine it was started over are still
    // in place.
    bridge.reset();
    DatabaseHandler::close();
    fake_engine::reset();
}

DeviceServices DeviceTestBed::services()
{
    // The callbacks hold a pointer to the bed, so they must not be called after it is gone.
    // selectedKit is read at call time, and a test may change it between calls.
    DeviceServices result;
    result.sender = [this]() -> TambrixInteropSender& { return bridge->sender(); };
    result.settings = &settings;
    result.scheduler = &scheduler;
    result.readSelectedDrumKit = [this] { return std::optional(selectedKit); };
    result.updateWakeLock = [this] { ++wakeLockUpdates; };
    result.connectDrumKit = [this](const DrumKitConnectRequest& request) {
        serverReports << QString::fromStdString(request.toJson().dump());
    };
    result.logEvent = [this](const QString& event, const AnalyticsParameters& parameters) {
        QStringList entries;
        for (const auto& [name, value] : parameters.entries())
            entries << name + "=" + value.toString();
        analytics << event + " " + entries.join(",");
    };
    result.presentDeviceScreen = [this](QWidget*) { ++presentedScreens; };
    return result;
}

QStringList DeviceTestBed::engineCalls() const
{
    QStringList lines;
    const auto& calls = fake_engine::calls();
    for (size_t index = engineCallsSeen; index < calls.size(); ++index)
    {
        QStringList parts { QString::fromStdString(calls[index].name) };
        for (const auto& argument : calls[index].arguments)
            parts << describe(argument);
        lines << parts.join(' ');
    }
    return lines;
}

// Only the mark moves; the fake engine's own record is left as it is.
void DeviceTestBed::clearEngineCalls() { engineCallsSeen = fake_engine::calls().size(); }
