# Warnings are errors in our own code (never in JUCE's or Qt's headers, which come in as system headers).
add_library(tambrix_warnings INTERFACE)
# g++ 12 reports std::variant and std::optional members as "maybe uninitialized" at -O2 where they are not.
target_compile_options(tambrix_warnings INTERFACE -Wall -Wextra -Werror -Wno-maybe-uninitialized)

# Adds every C/C++ source below DIR (recursively) to TARGET, leaving out the files named in EXCLUDE.
function(tambrix_glob_sources TARGET DIR)
    cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${DIR}/*.cpp ${DIR}/*.c ${DIR}/*.h)
    foreach(excluded IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM sources ${excluded})
    endforeach()
    target_sources(${TARGET} PRIVATE ${sources})
endfunction()
