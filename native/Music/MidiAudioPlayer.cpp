/*
 * Moves a song position forward on timer ticks and sends listeners the notes whose due time the
 * step crossed. Ticks and updateTimestamp both feed checkMidiNotes with an old and a new position,
 * under one lock. lastFiredIndex, shared by both, keeps a note from sounding twice when the
 * position is corrected slightly backwards, and is reset to -1 on a larger jump or a section wrap.
 */
#include "MidiAudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double guideDelaySeconds = 0.05; // every guide note sounds 50 ms after its time in the file
constexpr double sectionWrapLeadSeconds = 0.075;
constexpr double stallMs = 500.0;
constexpr double stallStepMs = 10.0;
constexpr double resyncWindowSeconds = 0.5;
}

MidiAudioPlayer::MidiAudioPlayer(const TickTimer::Factory& makeTimer, std::function<double()> nowMs)
    : timer(makeTimer([this] { onTick(); })), now(std::move(nowMs))
{
}

MidiAudioPlayer::~MidiAudioPlayer()
{
    timer.reset(); // waits for a tick in progress
}

void MidiAudioPlayer::loadMidiFile(const juce::MidiMessageSequence& sequence)
{
    std::vector<juce::MidiMessage> noteOns;
    for (const auto* event : sequence)
        if (event->message.isNoteOn())
            noteOns.push_back(event->message);
    // checkMidiNotes stops at the first note not yet due, so it depends on this order; notes with
    // equal times keep their order in the sequence.
    std::stable_sort(noteOns.begin(), noteOns.end(),
        [](const juce::MidiMessage& a, const juce::MidiMessage& b) { return a.getTimeStamp() < b.getTimeStamp(); });

    const std::scoped_lock lock(stateLock);
    notes = std::move(noteOns);
    hasSequence = true;
}

void MidiAudioPlayer::play()
{
    timer->start(tickPeriodMs);
}

void MidiAudioPlayer::pause()
{
    timer->stop();
}

void MidiAudioPlayer::updateTimestamp(double x)
{
    const std::scoped_lock lock(stateLock);
    if (!hasSequence)
        return;
    if (lastTickTime != 0.0)
        lastTickTime = now(); // the next tick's elapsed time counts from here
    if (sectionOn && x >= sectionEnd - sectionWrapLeadSeconds)
    {
        // Carries the overshoot into the next round: in a section from 10 to 14 s, 13.93 is past
        // 13.925 and becomes 9.93.
        x -= sectionEnd - sectionStart;
        lastFiredIndex = -1;
    }
    const double old = currentPosition;
    currentPosition = x;
    // A small step back fires nothing, since no time lies in a reversed range. From 10.02 to
    // 10.00, a note due at 10.01 is crossed again later, and lastFiredIndex mutes it.
    if (std::abs(x - old) < resyncWindowSeconds)
        checkMidiNotes(old, x);
    else
        lastFiredIndex = -1; // a seek: the skipped span stays silent
}

void MidiAudioPlayer::setSection(double start, double duration)
{
    const std::scoped_lock lock(stateLock);
    sectionStart = start;
    sectionEnd = start + duration;
    sectionOn = true;
}

void MidiAudioPlayer::clearSection()
{
    const std::scoped_lock lock(stateLock);
    sectionOn = false;
}

void MidiAudioPlayer::addListener(Listener* listener)
{
    const std::scoped_lock lock(stateLock);
    if (listener != nullptr && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void MidiAudioPlayer::removeListener(Listener* listener)
{
    const std::scoped_lock lock(stateLock);
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
    // With the sequence gone, updateTimestamp does nothing until loadMidiFile runs again.
    notes.clear();
    hasSequence = false;
    lastFiredIndex = -1;
}

double MidiAudioPlayer::position() const
{
    const std::scoped_lock lock(stateLock);
    return currentPosition;
}

void MidiAudioPlayer::onTick()
{
    const std::scoped_lock lock(stateLock);
    if (!timer->isCurrentTick())
        return; // paused while this tick was on its way
    const double nowMs = now();
    // The first tick measures 0 ms and so leaves the position where it is.
    const double previous = lastTickTime == 0.0 ? nowMs : lastTickTime;
    double elapsed = nowMs - previous;
    if (std::abs(elapsed) > stallMs)
        elapsed = stallStepMs; // the first tick after a pause or a stall
    double newPosition = currentPosition + elapsed / 1000.0 * speed.load();
    if (sectionOn && newPosition >= sectionEnd - sectionWrapLeadSeconds)
    {
        newPosition -= sectionEnd - sectionStart;
        lastFiredIndex = -1;
    }
    // Must run before currentPosition changes, which is still the start of the range. On a wrap
    // the range is reversed, so notes start again with the next tick.
    checkMidiNotes(currentPosition, newPosition);
    lastTickTime = nowMs;
    currentPosition = newPosition;
}

void MidiAudioPlayer::checkMidiNotes(double from, double to)
{
    if (to < from - resyncWindowSeconds)
        lastFiredIndex = -1;
    for (int i = 0; i < static_cast<int>(notes.size()); ++i)
    {
        const double t = notes[static_cast<size_t>(i)].getTimeStamp() + guideDelaySeconds;
        if (sectionOn && (t < sectionStart || t > sectionEnd))
            continue;
        // Half-open, so a note due exactly at a boundary belongs to the following step alone: 2.05
        // is outside 2.047 to 2.05 and inside 2.05 to 2.053.
        if (from <= t && t < to)
        {
            if (i > lastFiredIndex)
            {
                const juce::MidiMessage copy = notes[static_cast<size_t>(i)];
                // Listeners are called, latest added first, with stateLock held. The mutex is not
                // recursive, so a listener must not call a method that takes it, such as
                // position() or removeListener().
                for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
                    (*it)->processMidiMessage(copy);
                lastFiredIndex = i;
            }
            continue;
        }
        if (t >= to)
            break; // the notes are sorted: nothing later is due yet
    }
}
