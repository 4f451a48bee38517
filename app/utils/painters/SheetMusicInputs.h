#pragma once

#include "models/enums/PlayAlongMode.h"
#include "models/run/Midi.h"
#include "models/run/SheetMusicItem.h"
#include "models/run/Tempo.h"
#include "models/run/TimeSignature.h"

#include <QString>

#include <optional>
#include <span>

class AppLocalizations;
class SheetMusicIndex;

// Everything one frame of the drum notation is drawn from, gathered by the view when it builds the frame.
// The lists are views of the run's own lists; the inputs live for one frame and copy nothing.
struct SheetMusicInputs
{
    // The layout's indexes (bars, dynamics, tuplet sections, judged hits); see SheetMusicIndex.
    const SheetMusicIndex* index = nullptr;
    // The time signatures without the repeated entries at the song's start.
    std::span<const TimeSignature> timeSignatures;
    std::span<const Tempo> tempos;
    // Bar start times in seconds, beginning with 0.
    std::span<const double> barTimestamps;
    int barsPerRow = 1;
    double position = 0; // playback position in beats; bar k spans beats 4k to 4k + 4
    double bpm = 120;
    int currentBar = 0;
    TimeSignature timeSignature;
    double beatPulse = 1; // −1 at a beat's start to 1 at its end
    int shownRow = 0;
    int targetRow = 0;
    std::optional<double> rowAnimation;
    int dragOffset = 0;
    int loopColumn = 0;
    bool waitMode = false;
    bool jazzCourse = false;
    QString languageCode = QStringLiteral("en");
    double devicePixelRatio = 1;
    // The catalogue of the view's language; none: the application's.
    const AppLocalizations* texts = nullptr;

    // Of the run.
    PlayAlongMode mode = PlayAlongMode::practice;
    std::span<const double> replayStretch;
    std::optional<Midi> currentSection;
    bool guidedPractice = false;
    std::optional<double> raisedTempo;
};
