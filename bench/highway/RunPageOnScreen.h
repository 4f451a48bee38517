#pragma once

#include "FrameFakes.h"

#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <vector>

class Navigator;
class NoteHighwayWidget;
class PlayAlongScreen;
class SettingsStore;
class TambrixInteropSender;

// A run page as the program opens it from a course, in a 1440 × 900 window with the catalogue and the
// application's own highway, live score and side panel: a performance run that plays itself (every note hit
// on time, so the score and the hit animations move), through the given engine sender. Its song runs 120
// bpm for two minutes with a hi-hat, a kick or snare and a tom on every 32nd note and a crash on every
// beat: 200 notes from one second behind to six beats ahead of the hit line. The other parts of the
// application the page reaches are recording stand-ins.
class RunPageOnScreen
{
public:
    static constexpr int width = 1440;
    static constexpr int height = 900;
    static constexpr double songSeconds = 120;

    explicit RunPageOnScreen(TambrixInteropSender& sender);
    ~RunPageOnScreen();

    // Runs the event loop until the count-in is over and the song plays; false after the limit.
    bool waitUntilPlaying(int timeoutMs);
    // The engine's position report, as it arrives while the song plays.
    void reportPosition(double seconds);

    PlayAlongScreen& page() const { return *screen; }
    NoteHighwayWidget& highway() const;
    QWidget& window() { return frame; }
    // The song's notes the highway draws at this song time.
    int notesInView(double seconds) const;

private:
    QTemporaryDir home;
    std::unique_ptr<SettingsStore> settings;
    FrameLog log;
    FakeCourse course { log };
    FakeNotes notes;
    FakeSensors sensors;
    std::vector<double> noteTimes;
    QWidget frame;
    Navigator* root = nullptr;
    Navigator* previousRoot = nullptr;
    PlayAlongScreen* screen = nullptr;
};
