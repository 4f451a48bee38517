#pragma once

#include "models/run/NoteHit.h"

#include <QWidget>

#include <array>
#include <vector>

class AppearanceModel;
class DurationModel;
class PlayAlongModel;
class PlaybackModel;
class QGraphicsOpacityEffect;
class ScoreItemWidget;
class SensorsTarget;
class TambrixButton;
class Tween;

// The live score row of a run: one counter per timing judgement and, while an instrument is connected, the
// consistency of the current pass; in free practice a "Reset Score" button below it that shows while paused.
// It follows the run and the transport; the inputs and the appearance are read at each refresh.
class ScoringWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int averagedHits = 20;
    static constexpr int buttonFadeMs = 300;

    struct Models
    {
        PlayAlongModel* run = nullptr;
        PlaybackModel* playback = nullptr;
        DurationModel* duration = nullptr;
        SensorsTarget* sensors = nullptr;       // none: nothing is connected
        AppearanceModel* appearance = nullptr;  // none: light
    };

    explicit ScoringWidget(Models models, QWidget* parent = nullptr);

    // The counts of the valid hits per judgement, in the order missed, early, perfect, late, misplayed.
    static std::array<int, 5> timingCounts(const std::vector<NoteHit>& validHits);
    // The mean consistency of the newest hits of the pass that carry one (at most 20); 1 with none.
    static double passConsistency(const std::vector<NoteHit>& passHits);

    void refresh();
    // The button's action: pauses the run and asks whether to reset the score.
    void resetScorePressed();

    const std::vector<ScoreItemWidget*>& cells() const { return items; }
    ScoreItemWidget* consistencyCell() const { return items.back(); }
    // None in guided practice.
    TambrixButton* resetButton() const { return button; }
    bool resetButtonShown() const { return buttonShown; }
    double resetButtonOpacity() const;

private:
    bool buttonShouldShow() const;
    void refreshButton();

    Models models;
    std::vector<ScoreItemWidget*> items;
    TambrixButton* button = nullptr;
    QGraphicsOpacityEffect* buttonOpacity = nullptr;
    Tween* buttonFade = nullptr;
    bool buttonShown = false;
};
