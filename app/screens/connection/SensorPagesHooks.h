#pragma once

// Puts the sensor pages in the places the device list keeps for them: the second-generation hub inside the
// list, one sensor's page from its row, and that page's hit indicator.
namespace SensorPagesHooks {
void install();
}
