/*
 * Supplies the real implementations behind the wizard's replaceable hooks. All callers share one
 * set, which is filled by defaults() on first use and can be overwritten field by field until
 * reset() restores it.
 */
#include "ElectronicKitWizardHooks.h"

#include "models/provider/SensorsModel.h"
#include "models/provider/SharedModels.h"
#include "services/TambrixInterop.h"
#include "utils/FeedbackHelper.h"
#include "widgets/connection/CableSearchingWidget.h"

namespace {

// The bridge the connected-inputs models talk to, else the process's one.
TambrixInteropSender& engine()
{
    // The cast gives null both when no model is registered and when it is another kind of
    // SensorsTarget; either way the process's own sender is used.
    if (auto* sensors = dynamic_cast<SensorsModel*>(SharedModels::find<SensorsTarget>()))
        if (sensors->services().sender)
            return sensors->services().sender();
    return TambrixInterop::instance().sender();
}

ElectronicKitWizardHooks defaults()
{
    ElectronicKitWizardHooks hooks;
    hooks.pollDevices = [] {
        // Looked up on each poll, so a sensors model registered later is still picked up.
        TambrixInteropSender& sender = engine();
        sender.performHandshake();
        sender.requestSensors();
    };
    hooks.cableSearchingView = []() -> QWidget* { return new CableSearchingWidget(CableSearchingWidget::Form::compact); };
    hooks.sendSupportEmail = [](QWidget* context) { FeedbackHelper::sendGenericSupportEmail(context); };
    return hooks;
}

} // namespace

ElectronicKitWizardHooks& ElectronicKitWizardHooks::shared()
{
    static ElectronicKitWizardHooks hooks = defaults();
    return hooks;
}

// Assigns into the existing object, so references obtained from shared() stay valid.
void ElectronicKitWizardHooks::reset() { shared() = defaults(); }
