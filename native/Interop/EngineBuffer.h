#pragma once

#include <cstddef>
#include <cstdint>

// One buffer the application handed to the engine with an exported call. The application allocates it
// with malloc and never touches it again; the engine's last reader frees it by dropping this handle (the
// song's audio and MIDI file after their copy, the firmware image after the transfer's end, the session
// data after it was sent).
class EngineBuffer
{
public:
    EngineBuffer() = default;
    // Takes over data (from malloc, or null); size is its length in bytes.
    EngineBuffer(const uint8_t* data, size_t size);
    ~EngineBuffer();

    EngineBuffer(EngineBuffer&& other) noexcept;
    EngineBuffer& operator=(EngineBuffer&& other) noexcept;
    EngineBuffer(const EngineBuffer&) = delete;
    EngineBuffer& operator=(const EngineBuffer&) = delete;

    const uint8_t* data() const { return bytes; }
    size_t size() const { return length; }
    bool empty() const { return length == 0; }

private:
    void release();

    const uint8_t* bytes = nullptr;
    size_t length = 0;
};
