/*
 * Builds the bridge between the engine, the host window and the application's models. The
 * constructor settles on a messenger, creates the sender on it, looks up the engine's exports and
 * then makes the first requests. Engine messages arrive through the receive port and host calls
 * through the method channel; both end in the receiver.
 */
#include "TambrixInterop.h"

#include "InProcessMessenger.h"
#include "utils/SettingsStore.h"

#include <QDebug>

#include <dlfcn.h>

namespace {

TambrixInterop::Environment& configuredEnvironment()
{
    static TambrixInterop::Environment environment;
    return environment;
}

} // namespace

// Works only before the first instance(), which copies the environment; a later change does not
// reach the bridge.
void TambrixInterop::setEnvironment(Environment environment) { configuredEnvironment() = std::move(environment); }

TambrixInterop& TambrixInterop::instance()
{
    // Never released: the bridge lives as long as the process.
    static auto* bridge = new TambrixInterop(configuredEnvironment());
    return *bridge;
}

TambrixInteropSender::SymbolLookup TambrixInterop::processSymbolTable()
{
    // A null file name opens the running program itself. The handle is not closed, because the
    // returned lookup goes on using it.
    void* table = dlopen(nullptr, RTLD_NOW);
    if (table == nullptr)
    {
        qWarning("%s", dlerror());
        return {};
    }
    return [table](const char* name) { return dlsym(table, name); };
}

TambrixInterop::TambrixInterop(Environment environment)
    : interopReceiver([this] { interopSender->setupCompleted(); })
{
    // A messenger given directly wins over the C form, which is wrapped only when there is no
    // other.
    if (environment.messenger == nullptr && environment.messengerApi != nullptr)
    {
        hostMessenger = std::make_unique<tambrix::BinaryMessengerClient>(*environment.messengerApi);
        environment.messenger = hostMessenger.get();
    }
    if (environment.messenger == nullptr)
    {
        // No host on the other side: every call finds no handler there.
        unconnectedMessenger = std::make_unique<tambrix::InProcessMessenger>();
        environment.messenger = &unconnectedMessenger->applicationSide();
    }
    // The sender must exist before messaging starts: the receiver's set-up callback and the
    // channel handler both go through it.
    interopSender = std::make_unique<TambrixInteropSender>(*environment.messenger);
    interopReceiver.setSender(interopSender.get());

    const auto symbols = environment.symbols ? environment.symbols : processSymbolTable();
    if (!symbols)
    {
        qWarning("Unable to load JUCE library");
    }
    else
    {
        qInfo("Found the engine in the running program");
        messagingStarted = initNativeMessaging(symbols, environment.nativeApi);
        // The exports are bound even when messaging did not start.
        interopSender->initializeLookupFunctions(symbols);
    }

    auto& settings = environment.settings != nullptr ? *environment.settings : SettingsStore::instance();
    // Nobody waits for the first requests; they are held until the engine is ready.
    interopSender->setupLibrary(settings, std::move(environment.instrumentList));
}

TambrixInterop::~TambrixInterop()
{
    // The channel handler captures this bridge, so it is taken away before the members go. The
    // flag is true only once that handler was set.
    if (messagingStarted)
        interopSender->methodChannel().setMethodCallHandler({});
}

bool TambrixInterop::initNativeMessaging(const TambrixInteropSender::SymbolLookup& symbols,
                                         const TambrixNativeApi* nativeApi)
{
    using InitializeEngineApi = intptr_t (*)(void*);
    using SetEngineMessagePort = void (*)(int64_t);

    auto initialize = reinterpret_cast<InitializeEngineApi>(symbols("InitializeEngineApi"));
    if (initialize == nullptr)
    {
        qWarning("Native messaging did not start: the engine has no InitializeEngineApi");
        return false;
    }
    // The engine is called even with a null table; a result of 0 then still counts as not started.
    const auto result = initialize(const_cast<TambrixNativeApi*>(nativeApi));
    if (result != 0 || nativeApi == nullptr)
    {
        qWarning("Native messaging did not start: InitializeEngineApi answered %lld", static_cast<long long>(result));
        return false;
    }
    qInfo("Start native messaging");

    // Messages that are not lists are dropped here, as the receiver expects a name followed by
    // values.
    receivePort = std::make_unique<tambrix::ReceivePort>(*nativeApi, [this](const tambrix::NativeValue& message) {
        if (message.is<tambrix::NativeValue::Array>())
            interopReceiver.handleNativeMessage(message);
    });

    auto setPort = reinterpret_cast<SetEngineMessagePort>(symbols("SetEngineMessagePort"));
    if (setPort == nullptr)
    {
        qWarning("Native messaging did not start: the engine has no SetEngineMessagePort");
        return false;
    }
    // The port must be open before the engine learns its id, since messages may come from then on.
    setPort(receivePort->id());

    interopSender->methodChannel().setMethodCallHandler(
        [this](const tambrix::MethodCall& call, std::shared_ptr<tambrix::MethodChannel::Result> result) {
            interopReceiver.handlePlatformCalls(call, std::move(result));
        });
    return true;
}
