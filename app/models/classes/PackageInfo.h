#pragma once

#include <QString>

// The application's package information: its version text (three numbers joined by full stops) and its
// build number. Filled once by the start-up before any model exists and never changed afterwards.
struct PackageInfo
{
    QString version;
    QString buildNumber;

    // The values this build was made with.
    static PackageInfo fromBuild();

    // The process's record; empty before the start-up filled it.
    static const PackageInfo& current();
    // Only the first call takes effect: the record never changes once filled.
    static void fill(const PackageInfo& info);
};
