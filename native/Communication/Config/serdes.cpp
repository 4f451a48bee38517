#include "serdes.h"

#include <cstring>

namespace {

void initContext(serdes_ctx_t* ctx, uint8_t* buffer, int32_t limit, serdes_direction_t direction)
{
    if (ctx == nullptr)
        return;
    ctx->position = buffer;
    ctx->limit = limit;
    ctx->offset = 0;
    ctx->direction = direction;
}

// Whether `size` more bytes fit before the limit. The test is strict: a field that would end one byte past
// the limit is refused, so a short answer never picks up stale bytes from behind it.
bool hasRoom(const serdes_ctx_t* ctx, int32_t size)
{
    if (ctx->limit < 0)
        return true;
    return size <= ctx->limit - ctx->offset;
}

// SERDES_OK when a block of `length` bytes fits at the current position.
int32_t checkBlock(const serdes_ctx_t* ctx, int32_t length)
{
    if (length < 0 || ctx->position == nullptr)
        return SERDES_ERR_MISSING;
    return hasRoom(ctx, length) ? SERDES_OK : SERDES_ERR_NO_ROOM;
}

void advance(serdes_ctx_t* ctx, int32_t length)
{
    ctx->position += length;
    ctx->offset += length;
}

// Copies `size` bytes in the context's direction; the number is assembled most significant byte first.
int32_t codecNumber(serdes_ctx_t* ctx, uint32_t* value, int32_t size)
{
    if (ctx == nullptr || ctx->position == nullptr || value == nullptr)
        return SERDES_ERR_MISSING;
    if (!hasRoom(ctx, size))
        return SERDES_ERR_NO_ROOM;
    if (ctx->direction == SERDES_WRITE)
    {
        for (int32_t i = 0; i < size; ++i)
            ctx->position[i] = static_cast<uint8_t>(*value >> (8 * (size - 1 - i)));
    }
    else
    {
        uint32_t result = 0;
        for (int32_t i = 0; i < size; ++i)
            result = (result << 8) | ctx->position[i];
        *value = result;
    }
    advance(ctx, size);
    return SERDES_OK;
}

// The 8- and 16-bit fields, through the 32-bit path.
template <typename Narrow>
int32_t codecNarrow(serdes_ctx_t* ctx, Narrow* value)
{
    if (value == nullptr)
        return SERDES_ERR_MISSING;
    uint32_t wide = *value;
    const int32_t result = codecNumber(ctx, &wide, static_cast<int32_t>(sizeof(Narrow)));
    if (result == SERDES_OK)
        *value = static_cast<Narrow>(wide);
    return result;
}

} // namespace

void serdes_init_context_read(serdes_ctx_t* ctx, uint8_t* buffer, int32_t limit)
{
    initContext(ctx, buffer, limit, SERDES_READ);
}

void serdes_init_context_write(serdes_ctx_t* ctx, uint8_t* buffer, int32_t limit)
{
    initContext(ctx, buffer, limit, SERDES_WRITE);
}

int32_t serdes_codec_u8(serdes_ctx_t* ctx, uint8_t* value)
{
    return codecNarrow(ctx, value);
}

int32_t serdes_codec_u16(serdes_ctx_t* ctx, uint16_t* value)
{
    return codecNarrow(ctx, value);
}

int32_t serdes_codec_u32(serdes_ctx_t* ctx, uint32_t* value)
{
    return codecNumber(ctx, value, 4);
}

int32_t serdes_codec_blob(serdes_ctx_t* ctx, uint8_t* bytes, int32_t length)
{
    if (ctx == nullptr)
        return SERDES_ERR_MISSING;
    if (length == 0)
        return SERDES_OK;
    if (bytes == nullptr)
        return SERDES_ERR_MISSING;
    if (const int32_t check = checkBlock(ctx, length); check != SERDES_OK)
        return check;
    if (ctx->direction == SERDES_WRITE)
        std::memmove(ctx->position, bytes, static_cast<size_t>(length));
    else
        std::memmove(bytes, ctx->position, static_cast<size_t>(length));
    advance(ctx, length);
    return SERDES_OK;
}

int32_t serdes_codec_view(serdes_ctx_t* ctx, const uint8_t** view, int32_t length)
{
    if (ctx == nullptr || view == nullptr)
        return SERDES_ERR_MISSING;
    if (length == 0)
        return SERDES_OK;
    if (ctx->direction == SERDES_WRITE)
        return serdes_codec_blob(ctx, const_cast<uint8_t*>(*view), length); // only read when writing
    if (const int32_t check = checkBlock(ctx, length); check != SERDES_OK)
        return check;
    *view = ctx->position;
    advance(ctx, length);
    return SERDES_OK;
}

int32_t serdes_get_offset(const serdes_ctx_t* ctx)
{
    return ctx == nullptr ? SERDES_ERR_MISSING : ctx->offset;
}
