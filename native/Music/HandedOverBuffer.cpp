/*
 * Passes the caller's bytes from owner to owner as one set of pointer, size and release callback,
 * and gives them back at most once: a move empties its source, and releaseNow clears the set after
 * the callback.
 */
#include "HandedOverBuffer.h"

#include <utility>

HandedOverBuffer::HandedOverBuffer(const std::uint8_t* bytes, int size, Release releaseBytes)
    : data(bytes), byteCount(size), release(std::move(releaseBytes))
{
}

HandedOverBuffer::HandedOverBuffer(HandedOverBuffer&& other) noexcept
    : data(std::exchange(other.data, nullptr)),
      byteCount(std::exchange(other.byteCount, 0)),
      release(std::exchange(other.release, {}))
{
}

HandedOverBuffer& HandedOverBuffer::operator=(HandedOverBuffer&& other) noexcept
{
    if (this != &other)
    {
        releaseNow();
        data = std::exchange(other.data, nullptr);
        byteCount = std::exchange(other.byteCount, 0);
        release = std::exchange(other.release, {});
    }
    return *this;
}

HandedOverBuffer::~HandedOverBuffer()
{
    releaseNow();
}

juce::MemoryBlock HandedOverBuffer::takeCopy()
{
    juce::MemoryBlock copy;
    if (size() > 0)
        copy.append(data, static_cast<size_t>(size()));
    releaseNow();
    return copy;
}

void HandedOverBuffer::releaseNow()
{
    // Tests the pointer and not size(), so a non-null pointer with length 0 or -5 is given back
    // too.
    if (data != nullptr && release)
        release(data);
    data = nullptr;
    byteCount = 0;
    release = {};
}
