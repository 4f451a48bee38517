# The page tests start the account server's double and reuse the REST client tests' fixture.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Test)
add_dependencies(${TEST_TARGET} tambrix-account-server)
target_compile_definitions(${TEST_TARGET} PRIVATE ACCOUNT_SERVER_PATH="$<TARGET_FILE:tambrix-account-server>")
set(api_client_tests ${CMAKE_SOURCE_DIR}/tests/app/api_client)
target_sources(${TEST_TARGET} PRIVATE ${api_client_tests}/ApiTestFixture.cpp ${api_client_tests}/AccountServerProcess.cpp
    ${api_client_tests}/RecordingUserSession.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${api_client_tests})
