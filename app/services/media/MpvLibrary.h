#pragma once

#include <mpv/client.h>
#include <mpv/render.h>
#include <mpv/stream_cb.h>

// Every function of the video library the players call. The types come from the library's own header, so a
// changed signature fails the build.
#define TAMBRIX_MPV_FUNCTIONS(X)                                                                                        \
    X(create)                                                                                                           \
    X(initialize)                                                                                                       \
    X(set_option_string)                                                                                                \
    X(terminate_destroy)                                                                                                \
    X(observe_property)                                                                                                 \
    X(set_wakeup_callback)                                                                                              \
    X(command_async)                                                                                                    \
    X(set_property_async)                                                                                               \
    X(wait_event)                                                                                                       \
    X(error_string)                                                                                                     \
    X(stream_cb_add_ro)                                                                                                 \
    X(render_context_create)                                                                                            \
    X(render_context_free)                                                                                              \
    X(render_context_render)                                                                                            \
    X(render_context_update)                                                                                            \
    X(render_context_set_update_callback)

// The video library, loaded when the first clip asks for it rather than linked into the program: it brings
// some 180 libraries of its own, which would otherwise load (and stay resident) at every start.
struct MpvLibrary
{
#define TAMBRIX_MPV_POINTER(name) decltype(&::mpv_##name) name = nullptr;
    TAMBRIX_MPV_FUNCTIONS(TAMBRIX_MPV_POINTER)
#undef TAMBRIX_MPV_POINTER

    // The loaded library, or null when it cannot be opened or lacks a function (said once in the log).
    // Loaded on the first call, from any thread; it stays loaded until the program ends.
    static const MpvLibrary* get();
    // Whether the library has been loaded (the first clip has asked for it).
    static bool isLoaded();
    // The file name it is loaded by.
    static const char* fileName();
};
