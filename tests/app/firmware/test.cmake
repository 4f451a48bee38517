# The firmware model checks and downloads against the account server's double; device reports arrive
# through the real receiver from the fake engine, as in the connected-inputs tests.
add_dependencies(${TEST_TARGET} tambrix-account-server)
target_compile_definitions(${TEST_TARGET} PRIVATE ACCOUNT_SERVER_PATH="$<TARGET_FILE:tambrix-account-server>")
set(api_client_tests ${CMAKE_SOURCE_DIR}/tests/app/api_client)
set(connected_inputs_tests ${CMAKE_SOURCE_DIR}/tests/app/connected_inputs)
target_sources(${TEST_TARGET} PRIVATE ${api_client_tests}/ApiTestFixture.cpp ${api_client_tests}/AccountServerProcess.cpp
    ${api_client_tests}/RecordingUserSession.cpp ${connected_inputs_tests}/DeviceTestBed.cpp
    ${connected_inputs_tests}/DeviceFakes.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${api_client_tests} ${connected_inputs_tests})
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Test)
