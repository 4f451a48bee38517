# Linked here (and only here) against the video library, to check that the file the application opens on the
# first clip is the one whose headers it was built with.
pkg_check_modules(MPV_LINKED REQUIRED IMPORTED_TARGET mpv)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::MPV_LINKED)
