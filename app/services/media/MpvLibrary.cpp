/*
 * Opens the video library at run time and fills a table of function pointers from it by name.
 * get() runs load() and hands out the address of its one stored result, while isLoaded() reads a
 * separate flag, so asking it never triggers a load.
 */
#include "MpvLibrary.h"

#include <QLoggingCategory>

#include <atomic>
#include <dlfcn.h>
#include <optional>

Q_LOGGING_CATEGORY(videoLibraryLog, "tambrix.media.library")

#ifndef TAMBRIX_MPV_LIBRARY
#define TAMBRIX_MPV_LIBRARY "libmpv.so"
#endif

namespace {

// Set only once every function is found, so it stays false after a failed load.
std::atomic<bool> loaded { false };

std::optional<MpvLibrary> load()
{
    // Global symbols stay inside the library; it is never closed, as its threads may outlive any player.
    void* module = dlopen(TAMBRIX_MPV_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr)
    {
        qCWarning(videoLibraryLog) << "The video library could not be loaded:" << dlerror();
        return std::nullopt;
    }
    MpvLibrary library;
    // A missing function does not stop the lookups, so one run logs all the missing names.
    bool complete = true;
#define TAMBRIX_MPV_RESOLVE(name)                                                                                       \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(module, "mpv_" #name));                               \
    if (library.name == nullptr)                                                                                        \
    {                                                                                                                   \
        qCWarning(videoLibraryLog) << "The video library has no" << "mpv_" #name;                                       \
        complete = false;                                                                                               \
    }
    // For create, this looks up "mpv_create" and stores it in library.create.
    TAMBRIX_MPV_FUNCTIONS(TAMBRIX_MPV_RESOLVE)
#undef TAMBRIX_MPV_RESOLVE
    if (!complete)
        return std::nullopt;
    loaded = true;
    return library;
}

} // namespace

const MpvLibrary* MpvLibrary::get()
{
    // Initialised once even when threads race here; an empty result is kept too, so a failed load
    // is not retried.
    static const std::optional<MpvLibrary> library = load();
    return library ? &*library : nullptr;
}

bool MpvLibrary::isLoaded() { return loaded; }

const char* MpvLibrary::fileName() { return TAMBRIX_MPV_LIBRARY; }
