/*
 * Builds the application's bridge on top of a fake engine, a test messenger and recording models,
 * and offers the calls that the tests use to drive it. Messages posted to the engine side and
 * calls from the host side are both handled on the event loop, so the helpers run that loop until
 * a result is known. The recording models write to one shared log, which takeLines reads and
 * clears.
 */
#include "ReceiverFixture.h"

#include "PortRegistry.h"
#include "utils/navigation/NavigatorKeys.h"

namespace {

QCoro::Task<QString> noSounds() { co_return QStringLiteral("[]"); }

// A message the receiver routes to the stitching double, so its line marks that everything before it ran.
const tambrix::NativeValue::Array marker { "stoppedAudioRecording", "marker" };
// Must match the line the stitching double writes for the marker message exactly, or linesOf would
// wait in vain.
const QString markerLine = QStringLiteral("stitching.addAudioFile marker");

} // namespace

ReceiverFixture::ReceiverFixture()
{
    // The fake engine is global, so what an earlier test left there is cleared before the new
    // bridge connects to it.
    fake_engine::reset();
    host.setMethodCallHandler([](const tambrix::MethodCall&, auto result) { result->success(); });
    TambrixInterop::Environment environment;
    environment.nativeApi = tambrix::PortRegistry::api();
    environment.messenger = &messenger.applicationSide();
    environment.settings = &settings;
    environment.instrumentList = &noSounds;
    bridge = std::make_unique<TambrixInterop>(std::move(environment));
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed start is recorded
    // here and the test body still runs.
    EXPECT_TRUE(bridge->nativeMessagingStarted());
}

ReceiverFixture::~ReceiverFixture()
{
    // The global pointers to fixture members and models are cleared first, then the bridge goes
    // while the messenger and settings it points to still exist. The engine is reset last, when
    // nothing uses it any more.
    SensorButtonTarget::install(nullptr);
    NavigatorKeys::applicationKey() = nullptr;
    Providers::install(nullptr);
    bridge.reset();
    fake_engine::reset();
}

// Installs a full set of shared models and keeps a raw pointer to each one the tests inspect. The
// providers own the models, so these pointers are valid only until other providers are installed;
// calling this again renews them.
void ReceiverFixture::installModels(std::optional<User> user)
{
    auto providers = std::make_unique<Providers>();
    // Interface cannot be deduced from the arguments, which is why the calls below name it through
    // operator(). The raw pointer is taken before the model is moved away.
    auto add = [&providers]<class Interface, class Model>(Model*& raw, std::unique_ptr<Model> model) {
        raw = model.get();
        providers->provideAs<Interface>(std::move(model));
    };
    auto built = std::make_unique<UserModel>(std::move(user));
    userModel = built.get();
    providers->provide(std::move(built));
    add.operator()<DrumKitTarget>(drumKit, std::make_unique<RecordingDrumKit>(log));
    add.operator()<VolumeTarget>(volume, std::make_unique<RecordingVolume>(log));
    add.operator()<FirmwareTarget>(firmware, std::make_unique<RecordingFirmware>(log));
    add.operator()<AudioTarget>(audio, std::make_unique<RecordingAudio>(log));
    add.operator()<StitchingTarget>(stitching, std::make_unique<RecordingStitching>(log));
    add.operator()<NotesTarget>(notes, std::make_unique<RecordingNotes>(log));
    add.operator()<HoverTarget>(hover, std::make_unique<RecordingHover>(log));
    add.operator()<SongLoadingTarget>(songLoading, std::make_unique<RecordingSongLoading>(log));
    add.operator()<SampleTarget>(sample, std::make_unique<RecordingSample>(log));
    add.operator()<PositionTarget>(position, std::make_unique<RecordingPosition>(log));
    add.operator()<SensorsTarget>(sensors, std::make_unique<RecordingSensors>(log));
    add.operator()<MenuTarget>(menu, std::make_unique<RecordingMenu>(log));
    // These three only appear as arguments in the lines of other models, so they need neither a
    // log nor a pointer.
    providers->provideAs<CourseTarget>(std::make_unique<RecordingCourse>());
    providers->provideAs<AssignmentTarget>(std::make_unique<RecordingAssignment>());
    providers->provideAs<ElectronicDrumKitTarget>(std::make_unique<RecordingElectronicDrumKit>());
    Providers::install(std::move(providers));
    NavigatorKeys::applicationKey() = &root;
    SensorButtonTarget::install(&buttons);
}

void ReceiverFixture::setRunModels() { bridge->setSongModels(&playAlong, &duration, &playback); }

// Messages are handled in the order they were posted, so once the marker's line is in the log, the
// earlier messages have been dispatched. Work they left waiting, such as a held device list, may
// still be unfinished.
QStringList ReceiverFixture::linesOf(const std::vector<tambrix::NativeValue::Array>& messages)
{
    const bool markerReachable = NavigatorKeys::applicationKey() && stitching != nullptr;
    for (const auto& message : messages)
        EXPECT_TRUE(fake_engine::postToApplication(tambrix::NativeValue(message)));
    if (!markerReachable)
    {
        // Nothing to mark with: let the posted messages through the event loop.
        tambrix::test::runEventLoopUntil([] { return false; }, 50);
        return takeLines();
    }
    EXPECT_TRUE(fake_engine::postToApplication(tambrix::NativeValue(marker)));
    EXPECT_TRUE(tambrix::test::runEventLoopUntil([this] { return log->contains(markerLine); }));
    QStringList lines = takeLines();
    lines.removeAll(markerLine);
    return lines;
}

tambrix::MethodReply ReceiverFixture::callFromHost(const std::string& method, tambrix::EncodableValue arguments)
{
    std::optional<tambrix::MethodReply> answer;
    host.invokeMethod(method, std::move(arguments), [&answer](tambrix::MethodReply reply) { answer = std::move(reply); });
    EXPECT_TRUE(tambrix::test::runEventLoopUntil([&answer] { return answer.has_value(); }));
    // Without an answer the expectation above has already failed, and the fallback keeps the test
    // from reading an empty optional.
    return answer.value_or(tambrix::MethodReply::notImplemented());
}

QStringList ReceiverFixture::takeLines()
{
    // The list is copied and then cleared in place, because the models keep writing to this same
    // list.
    QStringList lines = *log;
    log->clear();
    return lines;
}
