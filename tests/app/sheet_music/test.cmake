# The notation tests spy on the run model and lay out the account server's demo drum parts.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Test mp3lame)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tools/account-server/songs/DemoSongWriter.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tools/account-server/songs)
