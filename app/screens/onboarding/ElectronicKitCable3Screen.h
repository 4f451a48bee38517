#pragma once

#include "ElectronicKitStepScreen.h"
#include "utils/Scheduler.h"

// The cable road's last step: plug into the computer and power the module on. From its opening until it goes
// it asks the engine every 500 ms to open newly plugged ports and report the devices; Continue only shows the
// searching view in place of the buttons. The device choice below replaces the page once a kit is listed.
class ElectronicKitCable3Screen : public ElectronicKitStepScreen
{
    Q_OBJECT

public:
    static constexpr int pollIntervalMs = 500;

    explicit ElectronicKitCable3Screen(QWidget* parent = nullptr);
    ~ElectronicKitCable3Screen() override;

    void mainPressed() override;
    bool isSearching() const { return searching; }
    QWidget* searchingView() const { return searchingWidget; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void schedulePoll();
    void poll();

    bool searching = false;
    // Shown at least once: from then on a page no longer in its navigator has gone.
    bool opened = false;
    Scheduler::Id pollTimer = 0;
    QWidget* searchingWidget = nullptr;
};
