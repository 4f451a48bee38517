#include "Metronome.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double clickDelaySeconds = 0.055; // every click sounds 55 ms after its beat
constexpr double tempoLookAheadSeconds = 0.1;
constexpr double jumpBackSeconds = 0.1;
}

Metronome::Metronome(const TickTimer::Factory& makeTimer) : timer(makeTimer([this] { onTimer(); }))
{
}

Metronome::~Metronome()
{
    timer.reset(); // waits for a click in progress before the lists go
}

void Metronome::setTimeSignatures(std::vector<MidiHandler::TimeSignatureEvent> timeSignatures)
{
    const juce::ScopedLock sl(lock);
    timeSignatureList = std::move(timeSignatures);
}

void Metronome::setTempos(std::vector<MidiHandler::TempoEvent> tempos)
{
    const juce::ScopedLock sl(lock);
    tempoList = std::move(tempos);
}

void Metronome::setSongDuration(double seconds)
{
    const juce::ScopedLock sl(lock);
    songDuration = seconds;
}

void Metronome::setSectionDuration(double seconds)
{
    const juce::ScopedLock sl(lock);
    sectionDuration = seconds;
}

void Metronome::setSectionPosition(double seconds)
{
    const juce::ScopedLock sl(lock);
    sectionStart = seconds;
    currentPosition = seconds;
}

void Metronome::removeSection()
{
    const juce::ScopedLock sl(lock);
    sectionStart = 0.0;
    sectionDuration = 0.0;
}

void Metronome::setPosition(double seconds)
{
    const juce::ScopedLock sl(lock);
    currentPosition = seconds;
}

void Metronome::setUserResamplingRatio(double ratio, bool reschedule)
{
    const juce::ScopedLock sl(lock);
    currentSpeed = ratio;
    if (reschedule)
        startTimerCalculation();
}

void Metronome::createMetronomeTimestamps()
{
    const juce::ScopedLock sl(lock);
    if (clickList.empty())
        clickList = buildClicks(songDuration, timeSignatureList, tempoList);
}

void Metronome::startMetronome()
{
    const juce::ScopedLock sl(lock);
    timer->stop();
    if (!clickList.empty())
        startTimerCalculation();
}

void Metronome::pauseMetronome()
{
    const juce::ScopedLock sl(lock);
    timer->stop();
}

void Metronome::stopMetronome()
{
    const juce::ScopedLock sl(lock);
    clickList.clear();
    currentSpeed = 1.0;
    // The next song's first click may fall on the same block position as this song's did.
    lastPlayedPosition = -1.0;
    timer->stop();
}

void Metronome::timestampUpdated(double seconds)
{
    // Audio thread: never wait here. A block whose report meets the lock busy leaves the position as it
    // was; the next block reports again, and a jump back is still seen then.
    const juce::ScopedTryLock sl(lock);
    if (!sl.isLocked())
        return;
    const double old = currentPosition;
    currentPosition = seconds;
    if (old > seconds + jumpBackSeconds)
    {
        timer->stop();
        startTimerCalculation();
    }
}

void Metronome::addListener(MetronomeListener* listener)
{
    const juce::ScopedLock sl(lock);
    if (listener != nullptr && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

std::vector<Metronome::Click> Metronome::buildClicks(double duration,
    const std::vector<MidiHandler::TimeSignatureEvent>& timeSignatures,
    const std::vector<MidiHandler::TempoEvent>& tempos)
{
    std::vector<Click> result;
    if (!(duration > 0.0))
        return result;

    double t = 0.0;
    int beat = 1;
    while (t < duration)
    {
        int numerator = 4;
        int denominator = 4;
        // Metre entries compare in whole milliseconds: the entry's time rounded up, t rounded down.
        for (const auto& entry : timeSignatures)
        {
            if (std::ceil(entry.time * 1000.0) <= std::floor(t * 1000.0))
            {
                numerator = entry.numerator;
                denominator = entry.denominator;
            }
        }
        double tempo = 120.0;
        for (const auto& entry : tempos)
            if (t + tempoLookAheadSeconds >= entry.time && entry.tempo > 0.0)
                tempo = entry.tempo;

        const double quarter = tempo > 0.0 ? 60.0 / tempo : 0.5;
        const double factor = denominator == 8 ? 1.5 : 1.0;
        result.push_back({ t + clickDelaySeconds, beat == 1 });
        if (denominator * beat * 0.25 * factor >= numerator)
            beat = 1;
        else
            ++beat;
        t += std::max(quarter * factor, 0.001);
    }
    return result;
}

int Metronome::delayToClickMs(double clickTime, double position, double speed)
{
    const double ahead = clickTime - position;
    double delay = ahead > 0.0 ? 1000.0 * ahead : 1.0;
    delay /= speed > 0.0 ? speed : 1.0;
    // Truncated to whole milliseconds; the small allowance keeps 199.99999... (0.2 s ahead as frame counts
    // give it) at 200.
    const int period = static_cast<int>(delay + 1e-6);
    return period < 2 ? 1 : period;
}

std::vector<Metronome::Click> Metronome::clicks() const
{
    const juce::ScopedLock sl(lock);
    return clickList;
}

double Metronome::position() const
{
    const juce::ScopedLock sl(lock);
    return currentPosition;
}

double Metronome::speed() const
{
    const juce::ScopedLock sl(lock);
    return currentSpeed;
}

void Metronome::startTimerCalculation()
{
    const juce::ScopedLock sl(lock);
    for (const auto& click : clickList)
    {
        if (click.time == currentPosition)
        {
            playMetronome(click.accent);
        }
        else if (click.time > currentPosition)
        {
            nextClick = click;
            scheduleNextClick();
            return;
        }
    }
}

void Metronome::scheduleNextClick()
{
    if (!(currentSpeed > 0.0))
        currentSpeed = 1.0;
    timer->start(delayToClickMs(nextClick.time, currentPosition, currentSpeed));
}

void Metronome::onTimer()
{
    const juce::ScopedLock sl(lock);
    if (!timer->isCurrentTick())
        return; // paused, stopped or rescheduled while this tick was on its way
    timer->stop(); // one shot per click
    playMetronome(nextClick.accent);

    if (sectionDuration != 0.0 && currentPosition > sectionStart + sectionDuration)
        return; // past the section's end: the track's jump back to its start reschedules

    const auto found = std::find_if(clickList.begin(), clickList.end(),
        [this](const Click& c) { return c.time == nextClick.time; });
    const auto following = found == clickList.end() ? clickList.begin() : std::next(found);
    if (following == clickList.end())
        return;
    nextClick = *following;
    scheduleNextClick();
}

void Metronome::playMetronome(bool accent)
{
    // At most one click per reported position: clicks due within one audio block collapse into one.
    if (currentPosition == lastPlayedPosition)
        return;
    lastPlayedPosition = currentPosition;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
        (*it)->noteOn(NoteSink::metronomeChannel, accent ? accentNote : beatNote, 1.0f);
}
