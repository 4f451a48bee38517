#include "SampleResourceName.h"

#include <array>
#include <utility>

QString SampleResourceName::fromSamplePath(const QString& path)
{
    // Applied in this order, each to the whole text; the last three mend folder names that differ from the
    // names the samples were embedded under.
    static const std::array<std::pair<QString, QString>, 10> replacements { {
        { "-", "" },
        { "/", "_" },
        { "[", "_" },
        { "]", "_" },
        { " ", "_" },
        { ".", "_" },
        { "__", "_" },
        { "HiHat_Pedal_Hihat", "Pedal_HH_Hihat" },
        { "Jazz_Ride_Bell_Ride", "Jazz_Ride_Bel_Ride" },
        { "HiHat_Pedal_Pedal_HH", "Pedal_HH_Pedal_HH" },
    } };
    QString name = path;
    for (const auto& [from, to] : replacements)
        name.replace(from, to);
    return name;
}
