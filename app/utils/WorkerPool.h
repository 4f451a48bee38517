#pragma once

#include <QThreadPool>

// The pool our own background jobs run on (unpacking, folder walks, photo preparation). The raster engine
// splits every large fill over QThreadPool::globalInstance() and the UI thread waits until each part is done:
// a job of ours on one of those threads would make a paint wait behind it.
inline QThreadPool& workerPool()
{
    static QThreadPool pool;
    return pool;
}
