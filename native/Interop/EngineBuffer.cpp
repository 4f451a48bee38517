/*
 * Moves sole ownership of a malloc'd block from handle to handle, so the bytes are freed once, by
 * whichever handle holds them last.
 */
#include "EngineBuffer.h"

#include <cstdlib>
#include <utility>

EngineBuffer::EngineBuffer(const uint8_t* data, size_t size) : bytes(data), length(data != nullptr ? size : 0) {}

EngineBuffer::~EngineBuffer() { release(); }

EngineBuffer::EngineBuffer(EngineBuffer&& other) noexcept
    : bytes(std::exchange(other.bytes, nullptr)), length(std::exchange(other.length, 0))
{
}

EngineBuffer& EngineBuffer::operator=(EngineBuffer&& other) noexcept
{
    // Without this test a self-move would free the bytes and leave the handle empty.
    if (this != &other)
    {
        release();
        bytes = std::exchange(other.bytes, nullptr);
        length = std::exchange(other.length, 0);
    }
    return *this;
}

void EngineBuffer::release()
{
    // The buffer came from the application's malloc; the engine is its last owner.
    std::free(const_cast<uint8_t*>(bytes));
    bytes = nullptr;
    length = 0;
}
