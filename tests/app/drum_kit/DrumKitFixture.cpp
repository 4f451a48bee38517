/*
 * Builds the surroundings of the drum-kit tests and takes them down again. SetUp connects a real
 * bridge to the fake engine and to a recording host, waits until the bridge is ready and puts the
 * recording analytics sink in place. `createModel` then builds the model over these parts and
 * registers it. Engine calls pile up in one list, of which a test sees the part after its last
 * mark. TearDown removes the model before the bridge, because the model reaches the engine through
 * it.
 */
#include "DrumKitFixture.h"

#include "EventLoopWait.h"
#include "PortRegistry.h"
#include "models/provider/Providers.h"

std::vector<RecordingAnalyticsSink::Event> RecordingAnalyticsSink::named(const QString& name) const
{
    std::vector<Event> matching;
    for (const Event& event : events)
        if (event.name == name)
            matching.push_back(event);
    return matching;
}

namespace {

QCoro::Task<QString> noSounds() { co_return QStringLiteral("[]"); }

} // namespace

void DrumKitFixture::SetUp()
{
    WiringFixture::SetUp();
    fake_engine::reset();
    host = std::make_unique<tambrix::MethodChannel>(messenger.hostSide(), "com.tambrix");
    host->setMethodCallHandler([this](const tambrix::MethodCall& call, auto result) {
        hostCalls.push_back(call);
        result->success(tambrix::EncodableValue(true));
    });
    TambrixInterop::Environment environment;
    environment.nativeApi = tambrix::PortRegistry::api();
    environment.messenger = &messenger.applicationSide();
    environment.settings = settings.get();
    environment.instrumentList = &noSounds;
    bridge = std::make_unique<TambrixInterop>(std::move(environment));
    ASSERT_TRUE(fake_engine::postSetupComplete());
    // The set-up message arrives through the event loop, so the loop must run before the sender
    // counts as initialized.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([this] { return bridge->sender().initialized(); }));

    auto sink = std::make_unique<RecordingAnalyticsSink>();
    // The sink is handed over to the registry in the next line; this plain pointer keeps it
    // reachable and holds until TearDown installs null.
    analytics = sink.get();
    AnalyticsSink::install(std::move(sink));
    forgetEngineCalls();
}

void DrumKitFixture::TearDown()
{
    tambrix::test::deliverPostedWork(); // the host's replies still on their way, before the messenger goes
    Providers::install(nullptr);
    AnalyticsSink::install(nullptr);
    bridge.reset();
    fake_engine::reset();
    WiringFixture::TearDown();
}

DrumKitModel& DrumKitFixture::createModel(std::unique_ptr<UserModel> screenUser)
{
    DrumKitModel::Services services;
    services.settings = settings.get();
    services.scheduler = &scheduler;
    services.analytics = analytics;
    services.engine = [this]() -> TambrixInteropSender& { return bridge->sender(); };
    services.session = [this]() -> UserSession* { return &wiring->session(); };
    auto providers = std::make_unique<Providers>();
    providers->provideAs<DrumKitTarget>(run(DrumKitModel::create(std::move(services))));
    if (screenUser)
        providers->provide(std::move(screenUser));
    Providers::install(std::move(providers));
    return model();
}

std::vector<fake_engine::Call> DrumKitFixture::engineCalls() const
{
    const auto& all = fake_engine::calls();
    // The mark can lie beyond the end if the fake engine was reset after it was set. Limiting it
    // to the size then gives an empty list instead of an invalid range.
    return { all.begin() + static_cast<std::ptrdiff_t>(std::min(engineCallsSeen, all.size())), all.end() };
}

std::vector<std::string> DrumKitFixture::engineCallNames() const
{
    std::vector<std::string> names;
    for (const auto& call : engineCalls())
        names.push_back(call.name);
    return names;
}

void DrumKitFixture::forgetEngineCalls()
{
    engineCallsSeen = fake_engine::calls().size();
    hostCalls.clear();
}

void DrumKitFixture::settle(int milliseconds)
{
    // The condition is never met, so the loop runs for the whole time given.
    tambrix::test::runEventLoopUntil([] { return false; }, milliseconds);
}

int DrumKitFixture::kitPosition(const QString& name)
{
    const auto& kits = model().drumKits();
    for (size_t i = 0; i < kits.size(); ++i)
        if (kits[i].name == name)
            return static_cast<int>(i);
    ADD_FAILURE() << "no kit named " << name.toStdString();
    return -1;
}
