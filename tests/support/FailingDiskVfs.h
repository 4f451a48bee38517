#pragma once

// A file layer under SQLite that hands everything to the system's own and, while a fault is set, refuses
// every write as that disk would: a full disk answers SQLITE_FULL, a file system turned read-only under an
// open file fails the write itself (SQLITE_IOERR_WRITE). It is the default layer while an instance lives,
// so a database opened in that time writes through it; reads always pass.
class FailingDiskVfs
{
public:
    enum class Fault
    {
        none,
        full,
        readOnly,
    };

    FailingDiskVfs();
    ~FailingDiskVfs();
    FailingDiskVfs(const FailingDiskVfs&) = delete;
    FailingDiskVfs& operator=(const FailingDiskVfs&) = delete;

    void setFault(Fault fault);
    // Writes refused since the layer was made.
    int refusedWrites() const;
};
