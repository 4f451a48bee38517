#pragma once

#include "models/enums/AppearanceType.h"
#include "models/enums/TimingAccuracy.h"
#include "models/run/Midi.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <span>

class NoteHighwayCache;

// One judged entry as the highway draws it: its lane flash, its pad ghost and the grey of the note it matched.
struct HighwayHit
{
    TimingAccuracy timingAccuracy = TimingAccuracy::missed;
    int position = 0; // lane
    QColor color;     // the note colour of the hit's own note number
    std::optional<Midi> midi;
    bool playedWhileStopped = false;
    double animationValue = 0; // 0 to 1 over the hit's 500 ms animation
    bool animationRunning = false;
    bool animationCompleted = false;
};

// Everything one highway frame is drawn from, gathered from the run's models when the frame is built. The
// lists are views of the run's own lists: the inputs live for one frame and copy nothing.
struct NoteHighwayInputs
{
    double seconds = 0;  // the display time
    double songTime = 0; // the song position
    std::optional<int> countdownIndex;
    int beatUnit = 4;
    int streak = 0;
    std::function<double(double)> secondsToBeats;
    std::function<double(double)> getCurrentSongBpm;
    std::span<const Midi> notes;
    std::optional<Midi> section;
    std::span<const QImage> countdownImages;
    const QImage* tempoChangeImage = nullptr;
    std::span<const HighwayHit> noteHits;
    // The run's hit list object; two frames over the same list and time need no repaint unless a hit animates.
    const void* noteHitsIdentity = nullptr;
    std::span<const double> barTimestamps;
    bool rewinding = false;
    AppearanceType appearanceType = AppearanceType::light;
    // Performance and tutorial runs grey played notes; only performance runs grey the chord lines too.
    bool greyPlayedNotes = false;
    bool greyPlayedChords = false;
    bool stopAtNote = false;
    std::optional<double> guidedTempoFactor;
    std::optional<double> tempoChangeBpm;
    QString languageCode = QStringLiteral("en");
    QString streakLabel; // the upper-cased catalogue text
    // Geometry nearer than this y (below the hit line) would lie behind the viewer of the projection.
    std::optional<double> nearClipY;
    // Sprites and the offscreen layer kept across frames by the view; none draws with a cache of its own.
    NoteHighwayCache* cache = nullptr;
    // The picture of the band's shadow and floor (its cache key) when it is already painted beneath the view,
    // as part of a still picture there; the frame then leaves it out. 0: the frame paints it.
    qint64 backdropBeneath = 0;
};
