#pragma once

#include <cstdint>

namespace tambrix {

// The transmitting side of a blob transfer: a header the receivers must accept, bursts of fixed-size data
// packets answered by a bitmap of the packets received (missing ones are sent again), then a confirmation.
// The module keeps no lock and no timer of its own: its owner drives it with `blob_tick` and the answer
// functions under one lock, and gives it the sending and timing through `blob_callbacks`.

inline constexpr uint32_t BLOB_BITMAP_BYTES = 32; // a window of 256 packets
inline constexpr uint32_t BLOB_WINDOW_PACKETS = BLOB_BITMAP_BYTES * 8;

// Results of a finished transfer.
enum blob_result : int
{
    BLOB_RESULT_OK = 0,
    BLOB_RESULT_ALREADY_PRESENT = 1,
    BLOB_RESULT_DECLINED = 2,
    BLOB_RESULT_NO_PROGRESS = 5,
};

enum blob_state : uint32_t
{
    BLOB_STATE_IDLE = 0,
    BLOB_STATE_SEND_HEADER = 1,
    BLOB_STATE_WAIT_HEADER_ACK = 2,
    BLOB_STATE_SEND_BURST = 3,
    BLOB_STATE_WAIT_BURST_ACK = 4,
    BLOB_STATE_CONFIRM = 5,
};

struct blob_desc_t
{
    enum blob_content_type : uint8_t
    {
        content_default = 1,
    };

    char name[16] {};
    uint16_t crc = 0;
    const uint8_t* data = nullptr; // the image; read throughout the transfer
    uint32_t transfer_id = 0;      // sent in the header's address field
    uint32_t size = 0;
    uint32_t version = 0;
    uint8_t type = content_default;
};

enum blob_event_type : int
{
    BLOB_EVENT_STARTED = 0,
    BLOB_EVENT_PROGRESS = 1,
    BLOB_EVENT_CONFIRMATION = 3,
    BLOB_EVENT_FINISHED = 4,
};

struct blob_event_t
{
    blob_event_type type = BLOB_EVENT_STARTED;
    const blob_desc_t* descriptor = nullptr; // started
    uint32_t done = 0;                       // progress: bytes
    uint32_t remaining = 0;
    uint8_t receiver = 0; // confirmation
    int code = 0;         // confirmation code or finished result
};

struct blob_t;

// What the owner does for the module. Sends return 0 when the message went out, a negative value otherwise.
class blob_callbacks
{
public:
    virtual ~blob_callbacks() = default;
    virtual void blob_setup_impl(blob_t& blob) = 0;
    virtual void blob_teardown_impl(blob_t& blob) = 0;
    virtual void blob_tick_impl(blob_t& blob) = 0;
    virtual int blob_tx_header_impl(blob_t& blob, const blob_desc_t& descriptor) = 0;
    virtual int blob_tx_data_impl(blob_t& blob, uint32_t sequence, uint8_t to_follow, const uint8_t* bytes,
                                  uint32_t length) = 0;
    virtual int blob_tx_confirm_req_impl(blob_t& blob, uint8_t mask) = 0;
    virtual void blob_callback_impl(blob_t& blob, const blob_event_t& event) = 0;
    // Why an answer was refused.
    virtual void blob_log_impl(blob_t& blob, const char* text) = 0;
};

struct blob_config_t
{
    blob_callbacks* callbacks = nullptr;
    uint32_t watchdog_limit = 20; // ticks without progress
    uint32_t burst_limit = 64;    // a burst carries at most burst_limit - 1 data packets
    uint32_t packet_size = 37;    // payload bytes per data packet
    uint8_t receivers = 0x01;
};

struct blob_t
{
    uint8_t active = 0;
    uint32_t watchdog = 0;
    blob_desc_t descriptor;
    blob_config_t config;
    uint32_t state = BLOB_STATE_IDLE;
    uint8_t receivers = 0;
    uint8_t acknowledged = 0;
    uint8_t confirmed = 0;
    uint8_t start_burst = 0;
    uint32_t to_follow = 0;
    uint32_t seen_to_follow = 0;
    uint32_t last_sequence = 0;
    int64_t highest_sent = -1; // the highest sequence number sent so far; -1 before the first
    uint8_t scan_index = 0;
    uint32_t window_base = 0;
    uint8_t bitmap[BLOB_BITMAP_BYTES] {};
    void* owner = nullptr;
};

// CRC-16/CCITT-FALSE (polynomial 0x1021, no reflection, no final XOR) of `length` bytes from `initial`.
uint16_t blob_calc_crc(uint16_t initial, const uint8_t* bytes, uint32_t length);
// The image's CRC: over every byte after the first 8 (0xFFFF for 8 bytes or fewer).
uint16_t blob_image_crc(const uint8_t* image, uint32_t size);

void blob_init(blob_t& blob, const blob_config_t& config, void* owner);
void blobtx_transmit(blob_t& blob, const blob_desc_t& descriptor);
void blob_tick(blob_t& blob);
void blobtx_on_header_ack(blob_t& blob, uint8_t receiver, uint8_t accept);
void blobtx_on_data_ack(blob_t& blob, uint8_t receiver, uint32_t sequence, const uint8_t* bitmap);
void blobtx_on_confirm(blob_t& blob, uint8_t receiver, uint8_t code);
void blobtx_on_data_packet_sent(blob_t& blob);

} // namespace tambrix
