/*
 * Puts a SQLite VFS in front of the system's default one and makes its writes fail on demand. The
 * constructor finds the system layer, fills in the two method tables and registers the shim as
 * default; from then on layerOpen gives SQLite a file whose methods forward to a real file stored
 * right behind it. Writes and truncates first ask refusal(), which reads the fault and counts what
 * it turns away. The state is file-wide, because SQLite's callbacks are plain functions, so
 * instances must not overlap in time.
 */
#include "FailingDiskVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cstddef>
#include <stdexcept>

namespace {

constexpr const char* layerName = "tambrix-failing-disk";

std::atomic<FailingDiskVfs::Fault> currentFault { FailingDiskVfs::Fault::none };
std::atomic<int> refused { 0 };
sqlite3_vfs* systemLayer = nullptr;
sqlite3_vfs layer {};
sqlite3_io_methods fileMethods {};

// Our file record, followed in the same allocation by the system layer's own.
struct File
{
    // Must stay the first member: SQLite holds a pointer to it, and real() casts that pointer back
    // to File.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

// The answer of a write while a fault is set; SQLITE_OK lets it through.
int refusal()
{
    switch (currentFault.load())
    {
    case FailingDiskVfs::Fault::none: return SQLITE_OK;
    case FailingDiskVfs::Fault::full: ++refused; return SQLITE_FULL;
    case FailingDiskVfs::Fault::readOnly: ++refused; return SQLITE_IOERR_WRITE;
    }
    return SQLITE_OK;
}

int fileClose(sqlite3_file* file) { return real(file)->pMethods->xClose(real(file)); }
int fileRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}
int fileWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    if (const int code = refusal(); code != SQLITE_OK)
        return code;
    return real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
}
int fileTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    // refusal() answers for a write, so the read-only code is turned into the truncate's own I/O
    // error, while a full disk keeps SQLITE_FULL. Either way the refusal is counted with the
    // writes.
    if (const int code = refusal(); code != SQLITE_OK)
        return code == SQLITE_FULL ? SQLITE_FULL : SQLITE_IOERR_TRUNCATE;
    return real(file)->pMethods->xTruncate(real(file), size);
}
int fileSync(sqlite3_file* file, int flags) { return real(file)->pMethods->xSync(real(file), flags); }
int fileSize(sqlite3_file* file, sqlite3_int64* size) { return real(file)->pMethods->xFileSize(real(file), size); }
int fileLock(sqlite3_file* file, int level) { return real(file)->pMethods->xLock(real(file), level); }
int fileUnlock(sqlite3_file* file, int level) { return real(file)->pMethods->xUnlock(real(file), level); }
int fileCheckReservedLock(sqlite3_file* file, int* result)
{
    return real(file)->pMethods->xCheckReservedLock(real(file), result);
}
int fileControl(sqlite3_file* file, int operation, void* argument)
{
    return real(file)->pMethods->xFileControl(real(file), operation, argument);
}
int fileSectorSize(sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); }
int fileDeviceCharacteristics(sqlite3_file* file) { return real(file)->pMethods->xDeviceCharacteristics(real(file)); }
int fileShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory)
{
    return real(file)->pMethods->xShmMap(real(file), region, size, extend, memory);
}
int fileShmLock(sqlite3_file* file, int offset, int count, int flags)
{
    return real(file)->pMethods->xShmLock(real(file), offset, count, flags);
}
void fileShmBarrier(sqlite3_file* file) { real(file)->pMethods->xShmBarrier(real(file)); }
int fileShmUnmap(sqlite3_file* file, int remove) { return real(file)->pMethods->xShmUnmap(real(file), remove); }
int fileFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page)
{
    return real(file)->pMethods->xFetch(real(file), offset, amount, page);
}
int fileUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page)
{
    return real(file)->pMethods->xUnfetch(real(file), offset, page);
}

int layerOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* ours = reinterpret_cast<File*>(file);
    // SQLite allocates szOsFile bytes for a file, which leaves room for the system layer's record
    // behind ours: with 8-byte pointers File takes 16 bytes and the real file starts at byte 16.
    ours->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(File));
    // SQLite calls xClose on a file whose pMethods is set, even after a failed open, so it stays
    // null until the system layer has set its own.
    ours->base.pMethods = nullptr;
    const int code = systemLayer->xOpen(systemLayer, name, ours->real, flags, outFlags);
    // Tests the methods and not the code: a failed open that still set them needs closing through
    // fileClose. A version of 3 becomes 2, while 1 stays 1, as the shared-memory methods begin
    // with version 2.
    if (ours->real->pMethods != nullptr)
    {
        // Mapped reads would pass our layer by; without xFetch SQLite reads through xRead.
        fileMethods.iVersion = ours->real->pMethods->iVersion < 2 ? ours->real->pMethods->iVersion : 2;
        ours->base.pMethods = &fileMethods;
    }
    return code;
}

// These pass systemLayer in place of the layer they were called on, since the system's functions
// expect their own VFS record.
int layerRemove(sqlite3_vfs*, const char* name, int syncDirectory) { return systemLayer->xDelete(systemLayer, name, syncDirectory); }
int layerAccess(sqlite3_vfs*, const char* name, int flags, int* result) { return systemLayer->xAccess(systemLayer, name, flags, result); }
int layerFullPathname(sqlite3_vfs*, const char* name, int size, char* out) { return systemLayer->xFullPathname(systemLayer, name, size, out); }
int layerRandomness(sqlite3_vfs*, int size, char* out) { return systemLayer->xRandomness(systemLayer, size, out); }
int layerSleep(sqlite3_vfs*, int microseconds) { return systemLayer->xSleep(systemLayer, microseconds); }
int layerCurrentTime(sqlite3_vfs*, double* now) { return systemLayer->xCurrentTime(systemLayer, now); }
int layerLastError(sqlite3_vfs*, int size, char* out) { return systemLayer->xGetLastError(systemLayer, size, out); }
int layerCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) { return systemLayer->xCurrentTimeInt64(systemLayer, now); }

} // namespace

FailingDiskVfs::FailingDiskVfs()
{
    // Looked up before registering; afterwards the default would be this layer, and its calls
    // would come back to itself.
    systemLayer = sqlite3_vfs_find(nullptr);
    if (systemLayer == nullptr)
        throw std::runtime_error("SQLite has no default file layer");
    fileMethods = { 2, &fileClose, &fileRead, &fileWrite, &fileTruncate, &fileSync, &fileSize, &fileLock, &fileUnlock, &fileCheckReservedLock,
        &fileControl, &fileSectorSize, &fileDeviceCharacteristics, &fileShmMap, &fileShmLock, &fileShmBarrier, &fileShmUnmap, &fileFetch, &fileUnfetch };
    layer = {};
    layer.iVersion = 2;
    layer.szOsFile = static_cast<int>(sizeof(File)) + systemLayer->szOsFile;
    layer.mxPathname = systemLayer->mxPathname;
    layer.zName = layerName;
    layer.xOpen = &layerOpen;
    layer.xDelete = &layerRemove;
    layer.xAccess = &layerAccess;
    layer.xFullPathname = &layerFullPathname;
    layer.xRandomness = &layerRandomness;
    layer.xSleep = &layerSleep;
    layer.xCurrentTime = &layerCurrentTime;
    layer.xGetLastError = &layerLastError;
    layer.xCurrentTimeInt64 = &layerCurrentTimeInt64;
    currentFault = Fault::none;
    refused = 0;
    // The 1 makes it the default; connections opened earlier keep the layer they were opened with.
    sqlite3_vfs_register(&layer, 1);
}

FailingDiskVfs::~FailingDiskVfs()
{
    // Lets a database still open through the layer write again; the method tables are static and
    // outlast the instance.
    currentFault = Fault::none;
    sqlite3_vfs_unregister(&layer);
}

void FailingDiskVfs::setFault(Fault fault) { currentFault = fault; }

// Setting the fault back to none keeps the count; a new instance starts it at zero.
int FailingDiskVfs::refusedWrites() const { return refused; }
