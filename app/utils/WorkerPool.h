#pragma once

#include <QCoreApplication>
#include <QThreadPool>

// Has the application object, as it goes, wait for the jobs still running or queued on a pool of static
// life. Left to the end of the process, a job still converting an image then meets Qt's own statics (the
// global pool among them) torn down under it: the exit hangs or crashes. The routines run as the application
// object is destroyed, before those statics go. `finish` waits for the pool.
inline void finishBeforeTheApplicationEnds(void (*finish)()) { qAddPostRoutine(finish); }

// The pool our own background jobs run on (unpacking, folder walks, photo preparation). The raster engine
// splits every large fill over QThreadPool::globalInstance() and the UI thread waits until each part is done:
// a job of ours on one of those threads would make a paint wait behind it.
inline QThreadPool& workerPool()
{
    static QThreadPool pool;
    static const bool finishing = [] {
        finishBeforeTheApplicationEnds([] { workerPool().waitForDone(); });
        return true;
    }();
    static_cast<void>(finishing);
    return pool;
}

// The raster engine hands each fill of 96 spans or more to QThreadPool::globalInstance() in parts and waits
// for all of them. With a thread for every core each such fill wakes several sleeping threads, and in the
// program's frames the waking and waiting cost more CPU than the parts they take off the UI thread (the run's
// frame: about 1.4 ms of 7.6). One thread takes the parts in turn; the pixels are the same.
inline void keepRasterFillsOnOneThread() { QThreadPool::globalInstance()->setMaxThreadCount(1); }
