/*
 * Checks that the registry builds the device models at their first read and hands them out under
 * the interface the rest of the program looks them up by, and that the stitching path and the
 * shared button handler are reachable.
 */
#include "DeviceTestBed.h"
#include "models/provider/ElectronicDrumKitModel.h"
#include "models/provider/HoverModel.h"
#include "models/provider/PositionModel.h"
#include "models/provider/ProviderHelper.h"
#include "models/provider/SensorsModel.h"
#include "models/provider/StitchingModel.h"
#include "utils/TambrixButtonHandler.h"

#include <gtest/gtest.h>

TEST(DeviceRows, TheRegistryOffersTheDeviceModelsUnderTheirInterfacesAndBuildsThemAtTheirFirstRead)
{
    DeviceTestBed bed;
    auto providers = QCoro::waitFor(ProviderHelper::createProviders(ProviderHelper::Options { &bed.settings }));

    // These two checks have to come before the first read, because a read builds the model.
    EXPECT_FALSE(providers->isBuilt<SensorsModel>());
    EXPECT_FALSE(providers->isBuilt<PositionTarget>());
    EXPECT_NE(dynamic_cast<SensorsModel*>(&providers->read<SensorsTarget>()), nullptr);
    EXPECT_NE(dynamic_cast<HoverModel*>(&providers->read<HoverTarget>()), nullptr);
    EXPECT_NE(dynamic_cast<ElectronicDrumKitModel*>(&providers->read<ElectronicDrumKitTarget>()), nullptr);
    // Interface and concrete type must lead to one object; a second SensorsModel would keep a
    // device list of its own.
    EXPECT_EQ(&providers->read<SensorsTarget>(), &providers->read<SensorsModel>());

    // The recording's path is kept for the video that joins it later.
    auto& stitching = dynamic_cast<StitchingModel&>(providers->read<StitchingTarget>());
    stitching.addAudioFile("/recordings/take.wav");
    EXPECT_EQ(stitching.audioFile(), "/recordings/take.wav");

    EXPECT_EQ(SensorButtonTarget::shared(), &TambrixButtonHandler::instance());
}
