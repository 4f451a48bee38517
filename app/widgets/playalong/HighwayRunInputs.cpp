#include "HighwayRunInputs.h"

#include "PlayAlongWidget.h"

NoteHighwayWidget::InputsSource HighwayRunInputs::sourceFor(PlayAlongWidget&)
{
    // Until the run's models are there, an empty song at 120 bpm.
    return [](NoteHighwayInputs& inputs) {
        inputs.secondsToBeats = [](double t) { return t * 2; };
        inputs.getCurrentSongBpm = [](double) { return 120.0; };
    };
}

NoteHighwayDrumIcons::Options HighwayRunInputs::iconOptions() { return {}; }
