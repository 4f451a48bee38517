#pragma once

// Field serialiser of the sensors' wire formats: copies numbers and byte blocks between a record and a
// caller-owned byte buffer, in one direction per context. Numbers are big-endian on the wire. Every
// operation checks the room left against the context's limit, so nothing is read or written past it.

#include <cstdint>

enum serdes_direction_t : uint8_t
{
    SERDES_READ = 0,
    SERDES_WRITE = 1,
};

// Results of the field operations.
inline constexpr int32_t SERDES_OK = 0;
inline constexpr int32_t SERDES_ERR_MISSING = -1; // no context, buffer or value pointer
inline constexpr int32_t SERDES_ERR_NO_ROOM = -2; // the field would end past the limit
inline constexpr int32_t SERDES_NO_LIMIT = -1;

struct serdes_ctx_t
{
    uint8_t* position = nullptr; // next byte to read or write
    int32_t limit = SERDES_NO_LIMIT; // bytes the buffer holds, SERDES_NO_LIMIT for none
    int32_t offset = 0;              // bytes coded so far
    serdes_direction_t direction = SERDES_READ;
};

void serdes_init_context_read(serdes_ctx_t* ctx, uint8_t* buffer, int32_t limit);
void serdes_init_context_write(serdes_ctx_t* ctx, uint8_t* buffer, int32_t limit);

int32_t serdes_codec_u8(serdes_ctx_t* ctx, uint8_t* value);
int32_t serdes_codec_u16(serdes_ctx_t* ctx, uint16_t* value);
int32_t serdes_codec_u32(serdes_ctx_t* ctx, uint32_t* value);
// A block of length 0 copies nothing and always succeeds.
int32_t serdes_codec_blob(serdes_ctx_t* ctx, uint8_t* bytes, int32_t length);

// A block seen in place: reading sets *view to the block inside the buffer without copying it; writing
// copies the block from *view. Same results as serdes_codec_blob.
int32_t serdes_codec_view(serdes_ctx_t* ctx, const uint8_t** view, int32_t length);

// Bytes coded so far, or SERDES_ERR_MISSING without a context.
int32_t serdes_get_offset(const serdes_ctx_t* ctx);
