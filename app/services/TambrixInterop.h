#pragma once

#include "TambrixInteropReceiver.h"
#include "TambrixInteropSender.h"

#include "BinaryMessenger.h"
#include "BinaryMessengerApi.h"
#include "NativeMessaging.h"
#include "ReceivePort.h"

#include <memory>

class SettingsStore;
namespace tambrix {
class InProcessMessenger;
}

// The application's one bridge to the engine and the host window. Created at its first use: it binds the
// engine's exports in the running process, opens the receive port for the engine's messages, sets the
// handler of the method channel, and makes the first requests to the engine.
class TambrixInterop
{
public:
    // What the bridge is built from; the application's entry sets it before the first use.
    struct Environment
    {
        // The host's native-messaging table, handed on to InitializeEngineApi.
        const TambrixNativeApi* nativeApi = nullptr;
        // The host window's messenger, or its C form as the host hands it over; without either, channel
        // calls are answered "not implemented".
        tambrix::BinaryMessenger* messenger = nullptr;
        const TambrixBinaryMessengerApi* messengerApi = nullptr;
        // Finds exports by name; empty means the running process's own symbol table.
        TambrixInteropSender::SymbolLookup symbols;
        // Empty means the process's settings store.
        SettingsStore* settings = nullptr;
        // The selected sample library's instrument list, loaded into the engine at start.
        TambrixInteropSender::InstrumentListSource instrumentList;
    };

    static void setEnvironment(Environment environment);
    // The process's bridge, created at the first call.
    static TambrixInterop& instance();

    explicit TambrixInterop(Environment environment);
    ~TambrixInterop();
    TambrixInterop(const TambrixInterop&) = delete;
    TambrixInterop& operator=(const TambrixInterop&) = delete;

    TambrixInteropSender& sender() { return *interopSender; }
    TambrixInteropReceiver& receiver() { return interopReceiver; }
    // The open run's models, which the engine's song messages reach; reset when the run's screen goes away.
    void setSongModels(PlayAlongTarget* playAlong, DurationTarget* duration, PlaybackTarget* playback)
    {
        interopReceiver.setSongModels(playAlong, duration, playback);
    }
    void resetSongModels() { interopReceiver.resetSongModels(); }
    // True when the engine was given the receive port and the channel handler is set.
    bool nativeMessagingStarted() const { return messagingStarted; }

private:
    bool initNativeMessaging(const TambrixInteropSender::SymbolLookup& symbols, const TambrixNativeApi* nativeApi);
    static TambrixInteropSender::SymbolLookup processSymbolTable();

    std::unique_ptr<tambrix::BinaryMessenger> hostMessenger;
    std::unique_ptr<tambrix::InProcessMessenger> unconnectedMessenger;
    TambrixInteropReceiver interopReceiver;
    std::unique_ptr<TambrixInteropSender> interopSender;
    std::unique_ptr<tambrix::ReceivePort> receivePort;
    bool messagingStarted = false;
};
