// Native messaging between the host's engine and the application: typed messages posted to ports.
// This header is plain C so the two deliverables agree on it without sharing any C++ type.
#pragma once

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int64_t TambrixPort;
#define TAMBRIX_ILLEGAL_PORT ((TambrixPort)0)

#define TAMBRIX_NATIVE_API_MAJOR 1
#define TAMBRIX_NATIVE_API_MINOR 0

typedef enum TambrixValueType {
    TambrixValueType_Null = 0,
    TambrixValueType_Bool,
    TambrixValueType_Int32,
    TambrixValueType_Int64,
    TambrixValueType_Double,
    TambrixValueType_String, /* zero-terminated UTF-8 */
    TambrixValueType_Bytes,
    TambrixValueType_Array,
} TambrixValueType;

typedef struct TambrixValue {
    TambrixValueType type;
    union {
        bool asBool;
        int32_t asInt32;
        int64_t asInt64;
        double asDouble;
        const char* asString;
        struct {
            int64_t length;
            const uint8_t* values;
        } asBytes;
        struct {
            int64_t length;
            const struct TambrixValue* const* values;
        } asArray;
    } value;
} TambrixValue;

/* Called on the main thread with a message that is valid only for the duration of the call. */
typedef void (*TambrixMessageHandler)(void* context, const TambrixValue* message);

typedef struct TambrixNativeApi {
    int32_t major;
    int32_t minor;
    /* Deep-copies the message before it returns; false when the port is unknown or closed. Messages posted
       from one thread arrive in the order they were posted. Safe from any thread. */
    bool (*post)(TambrixPort port, const TambrixValue* message);
    /* Opens a port whose messages are delivered to the handler on the main thread. */
    TambrixPort (*openReceivePort)(TambrixMessageHandler handler, void* context);
    /* Closes a port; messages still queued for it are dropped. */
    void (*closeReceivePort)(TambrixPort port);
} TambrixNativeApi;

#ifdef __cplusplus
}
#endif
