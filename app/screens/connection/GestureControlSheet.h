#pragma once

#include "widgets/hardware/SensorSheetPanel.h"

#include <vector>

class QLabel;

// What a double press of each sensor does (carried out by the sensor-button handling): four rows under the
// "Double Press" subtitle. Purely informative.
class GestureControlSheet : public SensorSheetPanel
{
    Q_OBJECT
public:
    explicit GestureControlSheet(QWidget* parent = nullptr);

    // Each row's device and action labels, top to bottom.
    const std::vector<std::pair<QLabel*, QLabel*>>& rowLabels() const { return labels; }

protected:
    void refreshTexts(const AppLocalizations& texts) override;

private:
    QLabel* subtitle = nullptr;
    std::vector<std::pair<QLabel*, QLabel*>> labels;
};
