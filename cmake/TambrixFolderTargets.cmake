# Calls FUNCTION(NAME DIR SOURCES...) for each folder below PARENT that holds sources: one test or
# benchmark executable per folder, so a new folder needs no build edit.
macro(tambrix_for_each_source_folder PARENT FUNCTION)
    file(GLOB _folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PARENT}/*)
    foreach(_folder IN LISTS _folders)
        if(IS_DIRECTORY ${_folder})
            get_filename_component(_name ${_folder} NAME)
            file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${_folder}/*.cpp ${_folder}/*.h)
            if(_sources)
                cmake_language(CALL ${FUNCTION} ${_name} ${_folder} ${_sources})
            endif()
        endif()
    endforeach()
endmacro()
