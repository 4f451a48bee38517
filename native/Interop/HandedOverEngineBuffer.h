#pragma once

#include "EngineBuffer.h"
#include "Music/HandedOverBuffer.h"

#include <climits>
#include <memory>

// Passes a buffer the application handed to the engine on to the song engine, which frees it once it has
// taken its copy (the handle keeps the bytes alive until then).
inline HandedOverBuffer handOverEngineBuffer(EngineBuffer buffer)
{
    auto owner = std::make_shared<EngineBuffer>(std::move(buffer));
    const auto size = static_cast<int>(std::min<size_t>(owner->size(), INT_MAX));
    return HandedOverBuffer(owner->data(), size, [owner](const std::uint8_t*) mutable { owner.reset(); });
}
