#pragma once

#include "NoteHighwayDrumIcons.h"
#include "NoteHighwayWidget.h"

class PlayAlongWidget;

// Gathers a highway frame's inputs from the run's models each time the highway is painted.
class HighwayRunInputs
{
public:
    static NoteHighwayWidget::InputsSource sourceFor(PlayAlongWidget& area);
    // The lane icons' view of the connected inputs.
    static NoteHighwayDrumIcons::Options iconOptions(const PlayAlongWidget& area);
};
