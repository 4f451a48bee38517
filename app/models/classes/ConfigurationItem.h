#pragma once

// One kit zone a second-generation stick can point at: its angles in degrees and the note it plays.
struct ConfigurationItem
{
    double pitch = 0;
    double yaw = 0;
    int noteNormal = 0;

    bool operator==(const ConfigurationItem&) const = default;
};
