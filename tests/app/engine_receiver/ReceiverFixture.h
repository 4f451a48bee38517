#pragma once

#include "AppTestSupport.h"
#include "FakeEngine.h"
#include "InProcessMessenger.h"
#include "RecordingTargets.h"
#include "models/provider/Providers.h"
#include "models/provider/UserModel.h"
#include "services/TambrixInterop.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/Navigator.h"

#include <gtest/gtest.h>

// The real bridge over the fake engine and an in-process host, with recording doubles under every interface
// the receiver reads. Messages go through the engine's real receive port; host calls through the channel.
class ReceiverFixture : public ::testing::Test
{
protected:
    ReceiverFixture();
    ~ReceiverFixture() override;

    // Registers the doubles (all of them unless told otherwise) and sets the root navigator.
    void installModels(std::optional<User> user = std::nullopt);
    void setRunModels();

    // Posts each message, then a marker message, and waits for the marker's line: lines before it are what
    // the messages did.
    QStringList linesOf(const std::vector<tambrix::NativeValue::Array>& messages);
    // Calls the host method and waits for its answer.
    tambrix::MethodReply callFromHost(const std::string& method, tambrix::EncodableValue arguments = {});

    QStringList takeLines();

    tambrix::test::IsolatedHome home;
    SettingsStore settings { home.path() + "/settings.ini" };
    tambrix::InProcessMessenger messenger;
    tambrix::MethodChannel host { messenger.hostSide(), "com.tambrix" };
    std::unique_ptr<TambrixInterop> bridge;
    Navigator root;

    CallLog log = std::make_shared<QStringList>();
    RecordingNotes* notes = nullptr;
    RecordingSample* sample = nullptr;
    RecordingSongLoading* songLoading = nullptr;
    RecordingVolume* volume = nullptr;
    RecordingAudio* audio = nullptr;
    RecordingMenu* menu = nullptr;
    RecordingDrumKit* drumKit = nullptr;
    RecordingFirmware* firmware = nullptr;
    RecordingSensors* sensors = nullptr;
    RecordingPosition* position = nullptr;
    RecordingHover* hover = nullptr;
    RecordingStitching* stitching = nullptr;
    UserModel* userModel = nullptr;
    RecordingButtons buttons { log };

    RecordingPlayAlong playAlong { log };
    RecordingDuration duration { log };
    RecordingPlayback playback { log };
};
