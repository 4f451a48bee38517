#pragma once

// Commands of the first-generation sensors. Every command is one record, coded field by field in the order
// of its members (numbers big-endian) into a caller-owned buffer. One codec per command:
//
//   kv_comm_codec_<command>(decode, answer, record, buffer, limit)
//
// With `decode` clear the codec sets the record's command byte and writes the record into the buffer; with
// it set, it reads the record from the buffer. `answer` chooses the form the sensor sends back instead of
// the form the host sends. `limit` is the number of bytes the buffer holds (0: no limit). Result: the bytes
// coded, KV_ERR_MISSING for a missing record or buffer (or a negative limit), KV_ERR_NO_ROOM when a field
// would end past the limit.

#include <cstdint>

enum kv_comm_command_byte_t : uint8_t
{
    KV_COMM_HELLO = 0x00,
    KV_COMM_STATUS_STATIC = 0x01,
    KV_COMM_STATUS_DYNAMIC = 0x02,
    KV_COMM_CRASH_DUMP = 0x08,
    KV_COMM_PAD_CONFIG_SET = 0x10,
    KV_COMM_PAD_CONFIG_GET = 0x11,
    KV_COMM_PAD_REMOVE = 0x12,
    KV_COMM_PAD_CONFIG_LIST = 0x13,
    KV_COMM_KIT_CONFIG_SET = 0x14,
    KV_COMM_KIT_CONFIG_GET = 0x15,
    KV_COMM_CONFIG_HASH_GET = 0x1D,
    KV_COMM_CONFIG_COMMIT = 0x1E,
    KV_COMM_CONFIG_LOAD = 0x1F,
    KV_COMM_ENTER_DFU = 0x80,
    KV_COMM_RESET = 0x81,
    KV_COMM_DEBUG = 0x8F,
    KV_COMM_ERROR = 0xFE,
};

inline constexpr int32_t KV_ERR_MISSING = -1;
inline constexpr int32_t KV_ERR_NO_ROOM = -2;

// The marker byte in front of every packed payload, in the place of the SysEx manufacturer id.
inline constexpr uint8_t KV_SYSEX_MARKER = 0x66;

// The sensor echoes this value in its hello answer; it is the same constant in the sensor's firmware.
inline constexpr int32_t KV_HANDSHAKE_LENGTH = 4;
inline constexpr uint8_t KV_HANDSHAKE_VALUE[KV_HANDSHAKE_LENGTH] = { 0x4B, 0x56, 0x31, 0x5A };

inline constexpr int32_t KV_NAME_LENGTH = 20;
inline constexpr int32_t KV_KIT_SINGLE_BYTES = 18;
inline constexpr int32_t KV_KIT_BLOCK_LENGTH = 20;

// The two bytes of the kit configuration that the host gives a meaning to.
inline constexpr int32_t KV_KIT_FOOT_FLAG_BYTE = 2; // bit 0: 1 foot sensor, 0 stick
inline constexpr int32_t KV_KIT_PLACEMENT_BYTE = 12;
inline constexpr uint8_t KV_PLACEMENT_FOOT = 20;
inline constexpr uint8_t KV_PLACEMENT_STICK = 10;

// Bytes of the pad and kit records after the command byte.
inline constexpr int32_t KV_PAD_CONFIG_LENGTH = 39;
inline constexpr int32_t KV_KIT_CONFIG_LENGTH = 42;

struct kv_comm_hello_t
{
    uint8_t command;
    uint8_t handshake[KV_HANDSHAKE_LENGTH];
    uint8_t extra; // answer only; not evaluated
};

struct kv_comm_status_static_t
{
    uint8_t command;
    uint8_t mac_address[6];
    uint8_t hardware_version;
    uint8_t firmware_version;
};

struct kv_comm_status_dynamic_t
{
    uint8_t command;
    uint8_t status[2];
    uint8_t battery;
    uint16_t values[3];
    int8_t temperature; // units of 0.5 degrees Celsius
};

struct kv_comm_crash_dump_t
{
    uint8_t command;
    uint16_t length;
    const uint8_t* data; // decoding points it into the buffer (no copy)
};

// Wire order: note_normal, note_right, note_left.
struct kv_pad_config_t
{
    uint8_t pad;
    int8_t yaw_low;
    int8_t yaw_high;
    int8_t pitch_low;
    int8_t pitch_high;
    uint8_t note_normal;
    uint8_t note_right;
    uint8_t note_left;
    uint8_t spare_a;
    uint8_t cc_pitch;
    uint8_t spare_b;
    uint8_t slot;
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    uint8_t name[KV_NAME_LENGTH]; // zero-filled, not terminated when 20 bytes long
    uint8_t spare[4];
};

// Pad config set (request: whole record; answer: pad) and pad config get (request: pad; answer: record).
struct kv_comm_pad_config_t
{
    uint8_t command;
    kv_pad_config_t config;
};

struct kv_comm_pad_remove_t
{
    uint8_t command;
    uint8_t pad;
};

struct kv_comm_pad_config_list_t
{
    uint8_t command;
    uint16_t value;
};

struct kv_kit_config_t
{
    uint8_t bytes[KV_KIT_SINGLE_BYTES];
    uint8_t block[KV_KIT_BLOCK_LENGTH];
    uint32_t value;
};

// Kit config set (request: record; answer: command only) and get (request: command only; answer: record).
struct kv_comm_kit_config_t
{
    uint8_t command;
    kv_kit_config_t config;
};

struct kv_comm_config_hash_t
{
    uint8_t command;
    uint32_t hash;
};

// Config commit, config load, enter DFU and reset carry nothing but the command byte.
struct kv_comm_command_t
{
    uint8_t command;
};

struct kv_comm_debug_t
{
    uint8_t command;
    uint32_t first;
    uint32_t second;
};

struct kv_comm_error_t
{
    uint8_t command;
    uint8_t code;
};

int32_t kv_comm_codec_hello(bool decode, bool answer, kv_comm_hello_t* record, uint8_t* buffer, int32_t limit);
int32_t kv_comm_codec_status_static(bool decode, bool answer, kv_comm_status_static_t* record, uint8_t* buffer,
                                    int32_t limit);
int32_t kv_comm_codec_status_dynamic(bool decode, bool answer, kv_comm_status_dynamic_t* record, uint8_t* buffer,
                                     int32_t limit);
int32_t kv_comm_codec_crash_dump(bool decode, bool answer, kv_comm_crash_dump_t* record, uint8_t* buffer,
                                 int32_t limit);
int32_t kv_comm_codec_pad_config_set(bool decode, bool answer, kv_comm_pad_config_t* record, uint8_t* buffer,
                                     int32_t limit);
int32_t kv_comm_codec_pad_config_get(bool decode, bool answer, kv_comm_pad_config_t* record, uint8_t* buffer,
                                     int32_t limit);
int32_t kv_comm_codec_pad_remove(bool decode, bool answer, kv_comm_pad_remove_t* record, uint8_t* buffer,
                                 int32_t limit);
int32_t kv_comm_codec_pad_config_list(bool decode, bool answer, kv_comm_pad_config_list_t* record, uint8_t* buffer,
                                      int32_t limit);
int32_t kv_comm_codec_kit_config_set(bool decode, bool answer, kv_comm_kit_config_t* record, uint8_t* buffer,
                                     int32_t limit);
int32_t kv_comm_codec_kit_config_get(bool decode, bool answer, kv_comm_kit_config_t* record, uint8_t* buffer,
                                     int32_t limit);
int32_t kv_comm_codec_config_hash_get(bool decode, bool answer, kv_comm_config_hash_t* record, uint8_t* buffer,
                                      int32_t limit);
int32_t kv_comm_codec_config_commit(bool decode, bool answer, kv_comm_command_t* record, uint8_t* buffer,
                                    int32_t limit);
int32_t kv_comm_codec_config_load(bool decode, bool answer, kv_comm_command_t* record, uint8_t* buffer,
                                  int32_t limit);
int32_t kv_comm_codec_enter_dfu(bool decode, bool answer, kv_comm_command_t* record, uint8_t* buffer,
                                int32_t limit);
int32_t kv_comm_codec_reset(bool decode, bool answer, kv_comm_command_t* record, uint8_t* buffer, int32_t limit);
int32_t kv_comm_codec_debug(bool decode, bool answer, kv_comm_debug_t* record, uint8_t* buffer, int32_t limit);
int32_t kv_comm_codec_error(bool decode, bool answer, kv_comm_error_t* record, uint8_t* buffer, int32_t limit);
