#pragma once

#include <QWidget>

#include <functional>

// What the electronic-kit wizard reaches in other areas: the engine's device poll, the cable pages'
// searching view and the support contact. Each hook starts with the real piece; tests put recorders in.
struct ElectronicKitWizardHooks
{
    // One poll of the third cable page: the handshake with newly plugged ports, then the device list.
    std::function<void()> pollDevices;
    // The searching view shown in place of the third cable page's bottom bar.
    std::function<QWidget*()> cableSearchingView;
    // The drum-module set-up page's "Contact Customer Support".
    std::function<void(QWidget* context)> sendSupportEmail;

    static ElectronicKitWizardHooks& shared();
    static void reset();
};
