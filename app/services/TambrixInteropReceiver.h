#pragma once

#include "MethodChannel.h"
#include "NativeValue.h"
#include "models/provider/DurationTarget.h"
#include "models/provider/PlayAlongTarget.h"
#include "models/provider/PlaybackTarget.h"
#include "utils/TaskQueue.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string_view>

class EngineMessageReader;
class TambrixInteropSender;
class UserSession;

// The application's inbound side of the engine bridge. Each engine message and each host call becomes one
// call on the model that owns the matter: device lists to the sensors model (one at a time, through a
// queue), hits to the notes model, song data and song time to the open run's models, motion and buttons to
// the sticks' models, firmware, audio and menu matters to theirs. Shared models are read at each message and
// a step whose model is absent is skipped; the open run's three models are held here, set and cleared
// together.
class TambrixInteropReceiver
{
public:
    explicit TambrixInteropReceiver(std::function<void()> onSetupComplete);

    // Never waits. A message without a text name, or with values of the wrong kind, changes nothing.
    void handleNativeMessage(const tambrix::NativeValue& message);
    void handlePlatformCalls(const tambrix::MethodCall& call, std::shared_ptr<tambrix::MethodChannel::Result> result);

    // The open run's models; until they are set, and after a reset, song messages are dropped.
    void setSongModels(PlayAlongTarget* playAlong, DurationTarget* duration, PlaybackTarget* playback);
    void resetSongModels();
    PlayAlongTarget* playAlongModel() const { return playAlong; }
    DurationTarget* durationModel() const { return duration; }
    PlaybackTarget* playbackModel() const { return playback; }

    // Where "playNote" of a finger-drumming key goes; none plays nothing.
    void setSender(TambrixInteropSender* engineSender) { sender = engineSender; }
    // The session "applicationDidBecomeActive" refreshes the user with; empty means the REST client's.
    void setUserSessionSource(std::function<UserSession*()> source) { userSession = std::move(source); }

    // Also gets the host's "fractionCompleted" reports (0 to 1) besides the song-loading model; empty: none.
    void setDownloadProgressListener(std::function<void(double)> listener) { downloadProgress = std::move(listener); }

    const TaskQueue& deviceListQueue() const { return deviceLists; }

private:
    using MessageHandler = void (TambrixInteropReceiver::*)(const EngineMessageReader& values);
    static MessageHandler handlerFor(std::string_view name);

    void deviceListUpdated(const EngineMessageReader& values);
    void devicesEmpty(const EngineMessageReader& values);
    void noteOn(const EngineMessageReader& values);
    void hoverStateChanged(const EngineMessageReader& values);
    void audioRecordingStopped(const EngineMessageReader& values);
    void drumKitLoaded(const EngineMessageReader& values);
    void ignored(const EngineMessageReader& values);
    void startSendingMidi(const EngineMessageReader& values);
    void addMidiData(const EngineMessageReader& values);
    void sentAllMidi(const EngineMessageReader& values);
    void startSendingTimeSignatures(const EngineMessageReader& values);
    void addedTimeSignature(const EngineMessageReader& values);
    void timeSignaturesSent(const EngineMessageReader& values);
    void startSendingTempos(const EngineMessageReader& values);
    void addedTempo(const EngineMessageReader& values);
    void temposSent(const EngineMessageReader& values);
    void musicTimeUpdated(const EngineMessageReader& values);
    void deviceInformation(const EngineMessageReader& values);
    void sessionValidation(const EngineMessageReader& values);
    void fotaProgress(const EngineMessageReader& values);
    void fotaResult(const EngineMessageReader& values);
    void rotateEvent(const EngineMessageReader& values);
    void moveEvent(const EngineMessageReader& values);
    void buttonEvent(const EngineMessageReader& values);
    void hitEvent(const EngineMessageReader& values);
    void setupComplete(const EngineMessageReader& values);
    void bufferSizes(const EngineMessageReader& values);
    void audioOutputDevices(const EngineMessageReader& values);

    // Host calls; each answers through the result.
    void fractionCompleted(const tambrix::EncodableValue& arguments);
    void keyboardMac(const tambrix::EncodableValue& arguments);
    void menuInvoked(const tambrix::EncodableValue& arguments);
    void keyboardChanged(const tambrix::EncodableValue& arguments);
    void applicationDidBecomeActive();

    std::function<void()> onSetupComplete;
    std::function<void(double)> downloadProgress;
    std::function<UserSession*()> userSession;
    TambrixInteropSender* sender = nullptr;

    QPointer<PlayAlongTarget> playAlong;
    QPointer<DurationTarget> duration;
    QPointer<PlaybackTarget> playback;

    TaskQueue deviceLists;
};
