#pragma once

#include "widgets/hardware/SensorSheetPanel.h"

class QLabel;

// The sensor system's firmware versions (sensor application, sensor boot, relay application, relay boot, each
// "?" until reported), read once when the sheet is built.
class DeviceInfoSheet : public SensorSheetPanel
{
    Q_OBJECT
public:
    static constexpr QSize sheetSize { 375, 280 };

    explicit DeviceInfoSheet(QWidget* parent = nullptr);

    // The four version texts joined by "-", from the shared firmware model ("?-?-?-?" without one).
    static QString versionsText();
    QLabel* versionsLabel() const { return versions; }

protected:
    void refreshTexts(const AppLocalizations& texts) override;

private:
    QLabel* rowTitle = nullptr;
    QLabel* versions = nullptr;
};
