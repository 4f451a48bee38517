#include "blob_transfer.h"

#include <algorithm>
#include <cstring>

namespace tambrix {

namespace {

blob_callbacks& callbacks(blob_t& blob) { return *blob.config.callbacks; }

uint32_t packetCount(const blob_t& blob)
{
    const uint32_t size = blob.descriptor.size;
    const uint32_t packet = blob.config.packet_size;
    return size / packet + (size % packet != 0 ? 1u : 0u);
}

bool isInImage(const blob_t& blob, uint64_t sequence)
{
    return sequence * blob.config.packet_size < blob.descriptor.size;
}

bool bitIsSet(const uint8_t* bitmap, uint32_t index) { return (bitmap[index / 8] & (1u << (index % 8))) != 0; }

// Moves the window up by `distance` packets: bit i becomes bit i + distance, and the packets that enter at
// the bottom count as received.
void shiftWindowUp(uint8_t* bitmap, uint32_t distance)
{
    if (distance == 0)
        return;
    uint8_t shifted[BLOB_BITMAP_BYTES];
    std::memset(shifted, 0xFF, sizeof shifted);
    if (distance < BLOB_WINDOW_PACKETS)
    {
        for (uint32_t bit = distance; bit < BLOB_WINDOW_PACKETS; ++bit)
            if (!bitIsSet(bitmap, bit - distance))
                shifted[bit / 8] = static_cast<uint8_t>(shifted[bit / 8] & ~(1u << (bit % 8)));
    }
    std::memcpy(bitmap, shifted, sizeof shifted);
}

void requestTick(blob_t& blob) { callbacks(blob).blob_tick_impl(blob); }

void emit(blob_t& blob, const blob_event_t& event) { callbacks(blob).blob_callback_impl(blob, event); }

void finish(blob_t& blob, int result)
{
    blob.active = 0;
    blob.watchdog = blob.config.watchdog_limit + 1;
    callbacks(blob).blob_teardown_impl(blob);
    blob.state = BLOB_STATE_IDLE;
    blob_event_t event;
    event.type = BLOB_EVENT_FINISHED;
    event.code = result;
    emit(blob, event);
}

void emitProgress(blob_t& blob, uint32_t done)
{
    blob_event_t event;
    event.type = BLOB_EVENT_PROGRESS;
    event.done = std::min(done, blob.descriptor.size);
    event.remaining = blob.descriptor.size - event.done;
    emit(blob, event);
}

int sendHeader(blob_t& blob) { return callbacks(blob).blob_tx_header_impl(blob, blob.descriptor); }

// Sends the next packet of the burst: the first one the bitmap lacks. Ends the burst when that packet lies
// past the image.
int sendNextDataPacket(blob_t& blob)
{
    if (!blob.active)
        return 0;
    uint32_t sequence = blob.last_sequence + 1;
    while (blob.scan_index < BLOB_BITMAP_BYTES && blob.bitmap[blob.scan_index] == 0xFF)
        ++blob.scan_index;
    if (blob.scan_index < BLOB_BITMAP_BYTES)
    {
        uint8_t& byte = blob.bitmap[blob.scan_index];
        uint32_t bit = 0;
        while ((byte & (1u << bit)) != 0)
            ++bit;
        byte = static_cast<uint8_t>(byte | (1u << bit));
        sequence = blob.window_base + 8u * blob.scan_index + bit;
    }
    if (!isInImage(blob, sequence))
    {
        blob.to_follow = 0;
        blob.state = BLOB_STATE_WAIT_BURST_ACK;
        requestTick(blob);
        return 0;
    }
    if (blob.to_follow > 0)
        --blob.to_follow;
    const uint64_t offset = static_cast<uint64_t>(sequence) * blob.config.packet_size;
    const auto length = static_cast<uint32_t>(std::min<uint64_t>(blob.config.packet_size, blob.descriptor.size - offset));
    const int result = callbacks(blob).blob_tx_data_impl(blob, sequence, static_cast<uint8_t>(blob.to_follow),
                                                         blob.descriptor.data + offset, length);
    if (result < 0)
        return result;
    blob.last_sequence = sequence;
    blob.highest_sent = std::max<int64_t>(blob.highest_sent, sequence);
    return 0;
}

void beginBurstPhase(blob_t& blob)
{
    blob.state = BLOB_STATE_SEND_BURST;
    blob.start_burst = 1;
    blob.acknowledged = 0;
    blob_event_t event;
    event.type = BLOB_EVENT_STARTED;
    event.descriptor = &blob.descriptor;
    emit(blob, event);
    requestTick(blob);
}

// Whether the acknowledgement claims a packet that was never sent: its window starts past the next packet
// to send, or it marks a packet of the image beyond the highest one sent.
bool claimsUnsentPackets(const blob_t& blob, uint32_t sequence, const uint8_t* bitmap)
{
    if (static_cast<int64_t>(sequence) > blob.highest_sent + 1)
        return true;
    for (uint32_t bit = 0; bit < BLOB_WINDOW_PACKETS; ++bit)
    {
        const uint64_t packet = static_cast<uint64_t>(sequence) + bit;
        if (!isInImage(blob, packet))
            break;
        if (static_cast<int64_t>(packet) > blob.highest_sent && bitIsSet(bitmap, bit))
            return true;
    }
    return false;
}

void combineBitmap(blob_t& blob, uint32_t sequence, const uint8_t* received)
{
    if (blob.acknowledged == 0)
    {
        blob.window_base = sequence;
        std::memcpy(blob.bitmap, received, BLOB_BITMAP_BYTES);
        return;
    }
    uint8_t aligned[BLOB_BITMAP_BYTES];
    std::memcpy(aligned, received, BLOB_BITMAP_BYTES);
    if (sequence < blob.window_base)
    {
        shiftWindowUp(blob.bitmap, blob.window_base - sequence);
        blob.window_base = sequence;
    }
    else
    {
        shiftWindowUp(aligned, sequence - blob.window_base);
    }
    for (uint32_t i = 0; i < BLOB_BITMAP_BYTES; ++i)
        blob.bitmap[i] = static_cast<uint8_t>(blob.bitmap[i] & aligned[i]);
}

uint32_t countMissing(const blob_t& blob)
{
    uint32_t missing = 0;
    for (uint32_t bit = 0; bit < BLOB_WINDOW_PACKETS; ++bit)
    {
        if (!isInImage(blob, static_cast<uint64_t>(blob.window_base) + bit))
            break;
        if (!bitIsSet(blob.bitmap, bit))
            ++missing;
    }
    return missing;
}

} // namespace

uint16_t blob_calc_crc(uint16_t initial, const uint8_t* bytes, uint32_t length)
{
    uint16_t crc = initial;
    for (uint32_t i = 0; i < length; ++i)
    {
        crc = static_cast<uint16_t>(crc ^ (static_cast<uint16_t>(bytes[i]) << 8));
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000u) != 0 ? static_cast<uint16_t>((crc << 1) ^ 0x1021u) : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}

uint16_t blob_image_crc(const uint8_t* image, uint32_t size)
{
    constexpr uint32_t uncovered = 8; // the image's own header
    if (image == nullptr || size <= uncovered)
        return 0xFFFF;
    return blob_calc_crc(0xFFFF, image + uncovered, size - uncovered);
}

void blob_init(blob_t& blob, const blob_config_t& config, void* owner)
{
    blob = blob_t {};
    blob.config = config;
    blob.owner = owner;
}

void blobtx_transmit(blob_t& blob, const blob_desc_t& descriptor)
{
    blob.descriptor = descriptor;
    blob.window_base = 0;
    std::memset(blob.bitmap, 0, sizeof blob.bitmap);
    blob.receivers = blob.config.receivers;
    blob.watchdog = 0;
    blob.highest_sent = -1;
    blob.state = BLOB_STATE_SEND_HEADER;
    callbacks(blob).blob_setup_impl(blob);
    blob.active = 1;
    requestTick(blob);
}

void blob_tick(blob_t& blob)
{
    if (blob.watchdog > blob.config.watchdog_limit || !blob.active)
        return;
    if (++blob.watchdog >= blob.config.watchdog_limit)
    {
        finish(blob, BLOB_RESULT_NO_PROGRESS);
        return;
    }
    switch (blob.state)
    {
    case BLOB_STATE_SEND_HEADER:
        if (sendHeader(blob) < 0)
            break;
        blob.state = BLOB_STATE_WAIT_HEADER_ACK;
        blob.to_follow = std::min(packetCount(blob), blob.config.burst_limit - 1);
        break;
    case BLOB_STATE_WAIT_HEADER_ACK:
        sendHeader(blob);
        break;
    case BLOB_STATE_SEND_BURST:
        if (blob.start_burst)
        {
            blob.start_burst = 0;
            if (sendNextDataPacket(blob) < 0)
                blob.start_burst = 1;
            blob.seen_to_follow = 0;
        }
        if (blob.to_follow != blob.seen_to_follow)
        {
            blob.seen_to_follow = blob.to_follow;
            blob.watchdog = 0;
        }
        break;
    case BLOB_STATE_WAIT_BURST_ACK:
        blob.scan_index = 0;
        break;
    case BLOB_STATE_CONFIRM:
    {
        const auto mask = static_cast<uint8_t>(blob.receivers & ~blob.confirmed);
        callbacks(blob).blob_tx_confirm_req_impl(blob, mask);
        if (mask == 0)
            finish(blob, BLOB_RESULT_OK);
        break;
    }
    default:
        break;
    }
}

void blobtx_on_header_ack(blob_t& blob, uint8_t receiver, uint8_t accept)
{
    if (!blob.active || (receiver & blob.receivers) == 0 || blob.state != BLOB_STATE_WAIT_HEADER_ACK)
        return;
    blob.acknowledged = static_cast<uint8_t>(blob.acknowledged | receiver);
    switch (accept)
    {
    case 0:
        if (blob.acknowledged == blob.receivers)
            beginBurstPhase(blob);
        break;
    case 1:
        blob.receivers = static_cast<uint8_t>(blob.receivers & ~receiver);
        blob.acknowledged = static_cast<uint8_t>(blob.acknowledged & ~receiver);
        if (blob.receivers == 0)
            finish(blob, BLOB_RESULT_ALREADY_PRESENT);
        else if (blob.acknowledged == blob.receivers)
            beginBurstPhase(blob);
        break;
    default:
        finish(blob, BLOB_RESULT_DECLINED);
        break;
    }
}

void blobtx_on_data_ack(blob_t& blob, uint8_t receiver, uint32_t sequence, const uint8_t* bitmap)
{
    if (!blob.active || (receiver & blob.receivers) == 0 || blob.state != BLOB_STATE_WAIT_BURST_ACK)
        return;
    blob.watchdog = 0;
    if ((blob.acknowledged & receiver) != 0)
        return;
    if (claimsUnsentPackets(blob, sequence, bitmap))
    {
        callbacks(blob).blob_log_impl(blob, "burst acknowledgement claims packets that were never sent");
        finish(blob, BLOB_RESULT_DECLINED);
        return;
    }
    combineBitmap(blob, sequence, bitmap);
    blob.acknowledged = static_cast<uint8_t>(blob.acknowledged | receiver);
    if (blob.acknowledged != blob.receivers)
        return;

    if (countMissing(blob) > 0)
    {
        emitProgress(blob, blob.config.packet_size * blob.window_base);
        const uint32_t total = packetCount(blob);
        const uint32_t left = total > blob.window_base ? total - blob.window_base : 0;
        blob.to_follow = std::min(left, blob.config.burst_limit - 1);
        blob.acknowledged = 0;
        blob.scan_index = 0;
        blob.state = BLOB_STATE_SEND_BURST;
        blob.start_burst = 1;
    }
    else
    {
        emitProgress(blob, blob.descriptor.size);
        blob.confirmed = 0;
        blob.state = BLOB_STATE_CONFIRM;
    }
    requestTick(blob);
}

void blobtx_on_confirm(blob_t& blob, uint8_t receiver, uint8_t code)
{
    if (!blob.active || (receiver & blob.receivers) == 0)
        return;
    blob.confirmed = static_cast<uint8_t>(blob.confirmed | receiver);
    blob.watchdog = 0;
    blob_event_t event;
    event.type = BLOB_EVENT_CONFIRMATION;
    event.receiver = receiver;
    event.code = code;
    emit(blob, event);
}

void blobtx_on_data_packet_sent(blob_t& blob)
{
    if (!blob.active || blob.state != BLOB_STATE_SEND_BURST)
        return;
    if (blob.to_follow == 0)
    {
        blob.state = BLOB_STATE_WAIT_BURST_ACK;
        requestTick(blob);
        return;
    }
    if (sendNextDataPacket(blob) < 0)
        blob.start_burst = 1;
}

} // namespace tambrix
