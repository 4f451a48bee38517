#pragma once

#include <QString>

// The host embeds every drum sample under a name made from the sample's path in the kit tables.
class SampleResourceName
{
public:
    // "SampleLibraries/Standard/Kick/Kick_15_[hard].flac" -> "SampleLibraries_Standard_Kick_Kick_15_hard_flac".
    static QString fromSamplePath(const QString& path);
};
