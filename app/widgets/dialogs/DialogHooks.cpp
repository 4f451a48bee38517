#include "DialogHooks.h"

#include "PauseDialog.h"
#include "SensorDisconnectedDialog.h"
#include "models/provider/SharedModels.h"
#include "models/provider/VolumeModel.h"
#include "widgets/playalong/HighwayFrameHooks.h"

void DialogHooks::install()
{
    HighwayFrameHooks& run = HighwayFrameHooks::shared();
    run.pauseDialog = [](PauseDialogType type, HighwayFrameHooks::PauseActions actions) -> QWidget* {
        return new PauseDialog(type, std::move(actions), SharedModels::find<VolumeModel>());
    };
    run.sensorDisconnectedDialog = [](HighwayFrameHooks::DisconnectActions actions) -> QWidget* {
        return new SensorDisconnectedDialog(std::move(actions), nullptr);
    };
}
