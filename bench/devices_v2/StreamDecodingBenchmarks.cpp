// The per-message cost of the sensors' streams on the MIDI input thread, and of framing a full firmware data
// packet for the direct link.
#include "Bluetooth/BleMidiPacketiser.h"
#include "Communication/V2/SensorStreamDecoder.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class CountingListener final : public tambrix::SensorStreamListener
{
public:
    void onRotateEvent(int16_t, double yaw, double) override { benchmark::DoNotOptimize(yaw); }
    void onMoveEvent(int16_t, int16_t x, int16_t, int16_t) override { benchmark::DoNotOptimize(x); }
    void onButtonEvent(int16_t, int16_t, bool) override {}
    void onHitEvent(int16_t x, int16_t, int16_t, int16_t, int16_t, int16_t) override { benchmark::DoNotOptimize(x); }
};

// Two sticks, each with orientation and motion.
void PoseStreamOfTwoSticks(benchmark::State& state)
{
    CountingListener listener;
    tambrix::SensorStreamDecoder decoder(listener);
    const std::vector<uint8_t> subscription { '1', 2, 1, 2, 0x00, 0, 0, 0x01, 0, 0, 2, 2, 0x00, 0, 0, 0x01, 0, 0 };
    decoder.ble_subscription_init(tambrix::SensorStreamDecoder::List::stream, subscription.data(),
                                  static_cast<uint32_t>(subscription.size()));
    // The header, then the same pose for each stick.
    const std::vector<uint8_t> message { 0x32, 0x00, 0x10, 0xF0, 0x20, 0x70, 0x30, 0x80, 0x40, 0x60, 0xFD, 0x05, 0xC8,
        0x10, 0xF0, 0x20, 0x70, 0x30, 0x80, 0x40, 0x60, 0xFD, 0x05, 0xC8 };
    for (auto _ : state)
        decoder.decodePoseStream(message.data(), static_cast<uint32_t>(message.size()));
}
BENCHMARK(PoseStreamOfTwoSticks);

void FirmwareDataPacketFraming(benchmark::State& state)
{
    const std::vector<uint8_t> packed(51, 0x11);
    for (auto _ : state)
        benchmark::DoNotOptimize(tambrix::BleMidiPacketiser::packetise(packed.data(), packed.size()));
}
BENCHMARK(FirmwareDataPacketFraming);

} // namespace
