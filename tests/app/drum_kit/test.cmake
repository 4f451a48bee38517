# The host's keyboard table is compiled in so the application's table can be held against it.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/linux/Runner/KeyboardLayout.cpp)
# Compiled alone: the X11 headers it reads define names (None, Bool) that Qt's own headers use.
set_source_files_properties(${CMAKE_SOURCE_DIR}/linux/Runner/KeyboardLayout.cpp TARGET_DIRECTORY ${TEST_TARGET}
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/linux/Runner)
target_link_libraries(${TEST_TARGET} PRIVATE X11)

# The kit switches run against the account server's double with the application's own data-layer wiring.
add_dependencies(${TEST_TARGET} tambrix-account-server)
target_compile_definitions(${TEST_TARGET} PRIVATE ACCOUNT_SERVER_PATH="$<TARGET_FILE:tambrix-account-server>")
set(api_client_tests ${CMAKE_SOURCE_DIR}/tests/app/api_client)
set(app_wiring_tests ${CMAKE_SOURCE_DIR}/tests/app/app_wiring)
target_sources(${TEST_TARGET} PRIVATE ${api_client_tests}/ApiTestFixture.cpp ${api_client_tests}/AccountServerProcess.cpp
    ${api_client_tests}/RecordingUserSession.cpp ${app_wiring_tests}/WiringFixture.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${api_client_tests} ${app_wiring_tests})

# The pages' widget tests click through them.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Test)
