#pragma once

#include <atomic>

// A played key on its way from the host's key handler to the synthesiser's note-on, as the audio thread
// sees it. The key is handled on the main thread within the host's call; a block that begins meanwhile
// waits for its note-on a little (a quarter of the block, at most half a millisecond), so a key pressed
// just before a block boundary sounds in that block and not one block later. A key that takes longer (the
// main thread descheduled) plays in the next block, as without the gate.
class PadTriggerGate
{
public:
    static constexpr double longestWaitMs = 0.5;

    // Main thread: the key's handling begins, and ends with its note-on or with the host's call.
    void open() { onItsWay.store(true, std::memory_order_release); }
    void close() { onItsWay.store(false, std::memory_order_release); }
    bool isOpen() const { return onItsWay.load(std::memory_order_acquire); }

    // Audio thread, before a block is rendered: false when it stopped waiting with the key still on its way.
    bool waitForKey(double blockMs) const;

    // Open for the lifetime of the host's call.
    class Opening
    {
    public:
        explicit Opening(PadTriggerGate& gate) : gate(gate) { gate.open(); }
        ~Opening() { gate.close(); }
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;

    private:
        PadTriggerGate& gate;
    };

private:
    std::atomic<bool> onItsWay { false };
};
