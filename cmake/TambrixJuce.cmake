# Our one static JUCE library: the engine's modules only, no GUI module. JUCE's own sources are compiled
# without our warning flags and reach our targets as system headers.
find_package(JUCE 7.0.5 CONFIG REQUIRED)
pkg_check_modules(FLAC REQUIRED IMPORTED_TARGET flac)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)

add_library(tambrix_juce STATIC)
target_link_libraries(tambrix_juce
    PRIVATE
        juce::juce_core juce::juce_events juce::juce_audio_basics
        juce::juce_audio_devices juce::juce_audio_formats
    PUBLIC
        PkgConfig::FLAC PkgConfig::ALSA Threads::Threads ${CMAKE_DL_LIBS})

set(TAMBRIX_JUCE_DEFINITIONS
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_STANDALONE_APPLICATION=1
    JUCE_USE_FLAC=1
    JUCE_INCLUDE_FLAC_CODE=0
    JUCE_USE_MP3AUDIOFORMAT=1
    JUCE_USE_OGGVORBIS=0
    JUCE_JACK=0
    JUCE_ALSA=1
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_MODAL_LOOPS_PERMITTED=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_USE_XRANDR=0
    JUCE_USE_XINERAMA=0)
target_compile_definitions(tambrix_juce PUBLIC ${TAMBRIX_JUCE_DEFINITIONS})
target_include_directories(tambrix_juce SYSTEM PUBLIC ${JUCE_MODULES_DIR})
set_target_properties(tambrix_juce PROPERTIES CXX_VISIBILITY_PRESET default VISIBILITY_INLINES_HIDDEN OFF)
# JUCE's own sources get DEBUG in debug builds; every unit that includes its headers must agree, or the
# link fails on JUCE's mismatch sentinel.
target_compile_definitions(tambrix_juce PUBLIC $<$<CONFIG:Debug>:DEBUG=1 _DEBUG=1>)
