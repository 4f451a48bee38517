#pragma once

// The steps of the electronic-kit set-up (and the sensor settings) that offer help.
enum class ElectronicKitHelpSource
{
    cable1,
    cable2,
    cable3,
    bluetooth1,
    bluetooth2,
    connected,
};
