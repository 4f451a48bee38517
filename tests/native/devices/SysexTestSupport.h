#pragma once

#include "Communication/Config/kv_protocol.h"
#include "Communication/Config/sysex_formatter.h"

#include <juce_core/juce_core.h>

#include <mutex>
#include <string>
#include <vector>

namespace tambrix::test {

using Bytes = std::vector<uint8_t>;

// A SysEx message as a device sends it, without F0 and F7: the marker, then the packed payload.
inline Bytes sensorMessage(const Bytes& payload)
{
    Bytes message(1 + static_cast<size_t>(sysex_packed_length(static_cast<int32_t>(payload.size()))));
    message[0] = KV_SYSEX_MARKER;
    const int32_t packed = pack_8bit_to_sysex(message.data() + 1, static_cast<int32_t>(message.size() - 1),
                                              payload.data(), static_cast<int32_t>(payload.size()));
    message.resize(1 + static_cast<size_t>(std::max(packed, 0)));
    return message;
}

// The payload of a marker-and-packed message.
inline Bytes payloadOf(const uint8_t* message, size_t length)
{
    if (length < 1 || message[0] != KV_SYSEX_MARKER)
        return {};
    Bytes payload(length);
    const int32_t unpacked = unpack_sysex_to_8bit(payload.data(), static_cast<int32_t>(payload.size()), message + 1,
                                                  static_cast<int32_t>(length - 1));
    payload.resize(static_cast<size_t>(std::max(unpacked, 0)));
    return payload;
}

// Encodes an answer record with its codec into a payload.
template <typename Record, typename Codec>
Bytes answerPayload(Record record, Codec codec)
{
    Bytes buffer(SYSEX_MAX_PAYLOAD);
    const int32_t length = codec(false, true, &record, buffer.data(), SYSEX_MAX_PAYLOAD);
    buffer.resize(static_cast<size_t>(std::max(length, 0)));
    return buffer;
}

// Collects the lines written to JUCE's logger while it lives.
class LogCapture : public juce::Logger
{
public:
    LogCapture() : previous(juce::Logger::getCurrentLogger()) { juce::Logger::setCurrentLogger(this); }
    ~LogCapture() override { juce::Logger::setCurrentLogger(previous); }

    std::vector<std::string> lines()
    {
        std::lock_guard lock(mutex);
        return captured;
    }

    bool contains(const std::string& text)
    {
        for (const auto& line : lines())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

private:
    void logMessage(const juce::String& message) override
    {
        std::lock_guard lock(mutex);
        captured.push_back(message.toStdString());
    }

    juce::Logger* previous;
    std::mutex mutex;
    std::vector<std::string> captured;
};

} // namespace tambrix::test
