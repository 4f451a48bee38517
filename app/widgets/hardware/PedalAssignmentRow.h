#pragma once

#include "models/enums/PedalAssignmentDirection.h"
#include "models/enums/PedalAssignmentItem.h"

#include <QWidget>

#include <functional>
#include <optional>

class RadioOption;

// One pedal's drum: "Left Pedal" or "Right Pedal", then the options "Hi-Hat" and "Kick"; a tap reports the
// item with the row's pedal.
class PedalAssignmentRow : public QWidget
{
    Q_OBJECT
public:
    PedalAssignmentRow(PedalAssignmentDirection pedal, std::function<void(PedalAssignmentItem, PedalAssignmentDirection)> onChanged,
        QWidget* parent = nullptr);

    void setItem(std::optional<PedalAssignmentItem> item);
    RadioOption* option(PedalAssignmentItem item) const { return item == PedalAssignmentItem::kick ? kickOption : hiHatOption; }

private:
    RadioOption* hiHatOption = nullptr;
    RadioOption* kickOption = nullptr;
};
