// What the host hands the application library at start: where to build its view, the binary messenger of
// the method channels, and the native-messaging table the application passes to InitializeEngineApi.
#pragma once

#include "BinaryMessengerApi.h"
#include "NativeMessaging.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TAMBRIX_EMBEDDER_VERSION 1

typedef struct TambrixEmbedder {
    int32_t version;
    /* The QWidget* the application builds its view into (owned by the host window). */
    void* view;
    const TambrixBinaryMessengerApi* messenger;
    const TambrixNativeApi* nativeApi;
} TambrixEmbedder;

/* The one entry of libApp.so; returns 0 when the application started. */
typedef int (*TambrixAppMainFunction)(const TambrixEmbedder* embedder);
#define TAMBRIX_APP_MAIN_SYMBOL "TambrixAppMain"

#ifdef __cplusplus
}
#endif
