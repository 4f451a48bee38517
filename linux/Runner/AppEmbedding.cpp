/*
 * Finds the application library on disk, loads it and calls its entry function with a table
 * holding the view, the messenger's interface and the port registry's. Each step in start depends
 * on the one before, and a failure prints one line and returns false.
 */
#include "AppEmbedding.h"

#include "InProcessMessenger.h"
#include "PortRegistry.h"
#include "TambrixEmbedder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <dlfcn.h>

AppEmbedding::AppEmbedding(tambrix::InProcessMessenger& inProcessMessenger) : messenger(inProcessMessenger) {}

// The library stays loaded until the process ends: its objects live as long as the window.
AppEmbedding::~AppEmbedding() = default;

QString AppEmbedding::findLibrary()
{
    const QDir dir(QCoreApplication::applicationDirPath());
    for (const QString& candidate : { dir.filePath("libApp.so"), dir.filePath("../lib/libApp.so") })
    {
        // The copy beside the program wins over the one in ../lib. The canonical path has symbolic
        // links and ".." resolved.
        const QFileInfo info(candidate);
        if (info.exists())
            return info.canonicalFilePath();
    }
    return {};
}

bool AppEmbedding::start(QWidget* view)
{
    const QString path = findLibrary();
    if (path.isEmpty())
    {
        std::fprintf(stderr, "tambrix: libApp.so not found beside the program\n");
        return false;
    }
    // RTLD_NOW makes unresolved functions fail here, where dlerror can be printed, instead of at
    // their first call. RTLD_LOCAL keeps the library's symbols from resolving those of libraries
    // loaded later.
    handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
    {
        std::fprintf(stderr, "tambrix: cannot load %s: %s\n", qPrintable(path), dlerror());
        return false;
    }
    auto entry = reinterpret_cast<TambrixAppMainFunction>(dlsym(handle, TAMBRIX_APP_MAIN_SYMBOL));
    if (entry == nullptr)
    {
        std::fprintf(stderr, "tambrix: %s has no %s\n", qPrintable(path), TAMBRIX_APP_MAIN_SYMBOL);
        return false;
    }
    // A local: the pointer passed to the entry function is valid only until start returns.
    const TambrixEmbedder embedder { TAMBRIX_EMBEDDER_VERSION, view, messenger.applicationApi(),
                                     tambrix::PortRegistry::api() };
    const int result = entry(&embedder);
    if (result != 0)
        std::fprintf(stderr, "tambrix: the application did not start (%d)\n", result);
    return result == 0;
}
