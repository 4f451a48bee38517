/*
 * Keeps one process-wide package record in a function-local static whose texts start empty. The
 * first fill copies its values in and sets a flag that turns later calls away, and current hands
 * out a reference to that same record.
 */
#include "PackageInfo.h"

#ifndef TAMBRIX_VERSION
#define TAMBRIX_VERSION "0.0.0"
#endif
#ifndef TAMBRIX_BUILD_NUMBER
#define TAMBRIX_BUILD_NUMBER "0"
#endif

namespace {

struct Record
{
    PackageInfo info;
    bool filled = false;
};

Record& record()
{
    static Record processRecord;
    return processRecord;
}

} // namespace

PackageInfo PackageInfo::fromBuild()
{
    return PackageInfo { QStringLiteral(TAMBRIX_VERSION), QStringLiteral(TAMBRIX_BUILD_NUMBER) };
}

const PackageInfo& PackageInfo::current() { return record().info; }

void PackageInfo::fill(const PackageInfo& info)
{
    if (record().filled)
        return;
    record().info = info;
    record().filled = true;
}
