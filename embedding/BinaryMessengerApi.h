// The binary messenger as the host hands it to the application: plain C, like the native-messaging table.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct TambrixResponseHandle TambrixResponseHandle;

/* data may be NULL with size 0: nobody handled the message. */
typedef void (*TambrixBinaryReply)(void* replyContext, const uint8_t* data, size_t size);
/* Must be answered exactly once through respond(response, ...). */
typedef void (*TambrixBinaryMessageHandler)(void* handlerContext, const uint8_t* data, size_t size,
                                            TambrixResponseHandle* response);

typedef struct TambrixBinaryMessengerApi {
    void* context;
    void (*send)(void* context, const char* channel, const uint8_t* data, size_t size, TambrixBinaryReply reply,
                 void* replyContext);
    /* handler NULL removes the channel's handler. */
    void (*setMessageHandler)(void* context, const char* channel, TambrixBinaryMessageHandler handler,
                              void* handlerContext);
    void (*respond)(void* context, TambrixResponseHandle* response, const uint8_t* data, size_t size);
} TambrixBinaryMessengerApi;

#ifdef __cplusplus
}
#endif
