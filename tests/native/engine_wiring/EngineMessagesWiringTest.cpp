// The facade's own messages reach the application's port: the start, the audio settings of the silent
// output and their update after a change of set-up, and the recording's path.
#include "Interop/TambrixExports.h"
#include "WiredEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tambrix::test {
namespace {

std::string textOf(const NativeValue::Array& message) { return message.at(1).as<std::string>(); }

TEST(EngineMessagesWiring, SetupCompleteIsTheFirstMessage)
{
    auto& engine = WiredEngine::get();
    ASSERT_FALSE(engine.port.messages.empty());
    EXPECT_EQ(engine.port.names().front(), "setupComplete");
    EXPECT_EQ(engine.messagesSince(0, "setupComplete").size(), 1u);
}

TEST(EngineMessagesWiring, AudioSettingsDescribeTheOpenOutputAndFollowAChangeOfSetUp)
{
    auto& engine = WiredEngine::get();
    auto from = engine.mark();
    requestAudioSettings();
    const auto devices = engine.waitFor("sendAudioOutputDevices", from);
    const auto sizes = engine.waitFor("sendBufferSizes", from);
    ASSERT_TRUE(devices && sizes);
    // The current device comes first and again at its place in the list.
    EXPECT_THAT(textOf(*devices), ::testing::StartsWith("Silent output,"));
    EXPECT_THAT(textOf(*devices), ::testing::EndsWith("Silent output"));

    from = engine.mark();
    selectAudioSetup(256, heapText("Silent output"));
    const auto changedSizes = engine.waitFor("sendBufferSizes", from);
    ASSERT_TRUE(changedSizes);
    EXPECT_THAT(textOf(*changedSizes), ::testing::StartsWith("256,"));
}

TEST(EngineMessagesWiring, StoppingARecordingPostsTheFileInTheDocumentsFolder)
{
    auto& engine = WiredEngine::get();
    const auto from = engine.mark();
    prepareRecording();
    startRecording();
    stopRecording();
    const auto stopped = engine.waitFor("stoppedAudioRecording", from);
    ASSERT_TRUE(stopped);
    const juce::File file(juce::String(textOf(*stopped)));
    EXPECT_EQ(file.getParentDirectory(), engine.home.getChildFile("Documents"));
    EXPECT_TRUE(file.getFileName().startsWith("Recording"));
    EXPECT_TRUE(file.existsAsFile());
}

} // namespace
} // namespace tambrix::test
