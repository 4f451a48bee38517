#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <functional>

// A byte buffer that the application handed to the engine with a call. The engine reads it once, on the
// worker thread that needs it, and then gives it back through `release` (which frees it the way the
// bridge allocated it). Move-only; a buffer that is never read is released when it is destroyed.
class HandedOverBuffer
{
public:
    using Release = std::function<void(const std::uint8_t*)>;

    HandedOverBuffer() = default;
    HandedOverBuffer(const std::uint8_t* data, int size, Release release = {});
    HandedOverBuffer(HandedOverBuffer&& other) noexcept;
    HandedOverBuffer& operator=(HandedOverBuffer&& other) noexcept;
    HandedOverBuffer(const HandedOverBuffer&) = delete;
    HandedOverBuffer& operator=(const HandedOverBuffer&) = delete;
    ~HandedOverBuffer();

    // Bytes that can be read: 0 for a null pointer or a size of 0 or less.
    int size() const noexcept { return data != nullptr && byteCount > 0 ? byteCount : 0; }
    bool isEmpty() const noexcept { return size() == 0; }
    // True when a pointer or size came in that cannot describe a buffer (null with a length, negative length).
    bool isMalformed() const noexcept { return byteCount < 0 || (data == nullptr && byteCount != 0); }

    // Copies the bytes into a block of the engine's own and releases the caller's buffer.
    juce::MemoryBlock takeCopy();

private:
    void releaseNow();

    const std::uint8_t* data = nullptr;
    int byteCount = 0;
    Release release;
};
