#pragma once

#include <array>
#include <atomic>
#include <mutex>

namespace tambrix {

// A short list of listener pointers (not owned) that one thread may change while others call through it,
// without a lock or an allocation on the calling side (the MIDI input thread calls through it for every
// message). Each listener is held at most once; calls run from the most recently added listener to the
// first, and a listener may be removed during the calls (its slot is emptied, the others keep their place).
template <typename Listener, int Capacity = 8>
class ListenerSlots
{
public:
    // False when the listener is null, already present or the list is full.
    bool add(Listener* listener)
    {
        if (listener == nullptr)
            return false;
        std::lock_guard lock(writeLock);
        if (contains(listener))
            return false;
        if (size.load() == Capacity)
            compact();
        const int count = size.load();
        if (count == Capacity)
            return false;
        entries[static_cast<size_t>(count)].store(listener);
        size.store(count + 1);
        return true;
    }

    // Leaves a hole, so that callers walking the list meanwhile neither skip nor repeat anyone.
    void remove(Listener* listener)
    {
        if (listener == nullptr)
            return;
        std::lock_guard lock(writeLock);
        for (auto& slot : entries)
            if (slot.load() == listener)
                slot.store(nullptr);
    }

    void clear()
    {
        std::lock_guard lock(writeLock);
        for (auto& slot : entries)
            slot.store(nullptr);
        size.store(0);
    }

    bool contains(Listener* listener) const
    {
        const int count = size.load();
        for (int i = 0; i < count; ++i)
            if (entries[static_cast<size_t>(i)].load() == listener)
                return true;
        return false;
    }

    int count() const
    {
        int present = 0;
        const int used = size.load();
        for (int i = 0; i < used; ++i)
            if (entries[static_cast<size_t>(i)].load() != nullptr)
                ++present;
        return present;
    }

    template <typename Function>
    void callNewestFirst(Function&& function) const
    {
        for (int i = size.load() - 1; i >= 0; --i)
        {
            if (i >= size.load())
                continue; // the list was cleared during a call
            if (auto* listener = entries[static_cast<size_t>(i)].load())
                function(*listener);
        }
    }

private:
    // Closes the holes of removed listeners; only when the list is full, which a handful of listeners
    // never reaches in practice.
    void compact()
    {
        int target = 0;
        const int count = size.load();
        for (int i = 0; i < count; ++i)
            if (auto* listener = entries[static_cast<size_t>(i)].load())
                entries[static_cast<size_t>(target++)].store(listener);
        for (int i = target; i < count; ++i)
            entries[static_cast<size_t>(i)].store(nullptr);
        size.store(target);
    }

    std::mutex writeLock;
    std::array<std::atomic<Listener*>, Capacity> entries {};
    std::atomic<int> size { 0 };
};

} // namespace tambrix
