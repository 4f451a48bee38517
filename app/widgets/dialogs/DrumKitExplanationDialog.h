#pragma once

#include "models/enums/DrumKitExplanationItemType.h"

#include <qcoro/qcorotask.h>

class PreviewCard;
class QWidget;
class SampleModel;
class TambrixInteropSender;

// The explanation of one drum in the drum-kit tour: its full name, "Done", its description and a player for
// its sample ("assets/samples/…", our own), in a card 375 wide at the window's bottom centre.
class DrumKitExplanationDialog
{
public:
    static constexpr int width = 375;

    static PreviewCard* create(DrumKitExplanationItemType item, SampleModel& model, TambrixInteropSender& sender);
    // Shows the card in the standard dialog route; completes when it has closed.
    static QCoro::Task<> show(QWidget* context, DrumKitExplanationItemType item, SampleModel& model, TambrixInteropSender& sender);
};
