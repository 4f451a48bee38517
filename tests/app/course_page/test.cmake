# The tests start the account server's double (with the demo songs the build wrote) and reuse the REST
# client tests' fixture.
add_dependencies(${TEST_TARGET} tambrix-account-server)
target_compile_definitions(${TEST_TARGET} PRIVATE ACCOUNT_SERVER_PATH="$<TARGET_FILE:tambrix-account-server>"
    DEMO_SONGS_DIR="${CMAKE_BINARY_DIR}/demo-songs")
set(api_client_tests ${CMAKE_SOURCE_DIR}/tests/app/api_client)
target_sources(${TEST_TARGET} PRIVATE ${api_client_tests}/ApiTestFixture.cpp ${api_client_tests}/AccountServerProcess.cpp
    ${api_client_tests}/RecordingUserSession.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${api_client_tests})
# The preview's download goes through the host's download double.
set(courses_api_tests ${CMAKE_SOURCE_DIR}/tests/app/courses_api)
target_sources(${TEST_TARGET} PRIVATE ${courses_api_tests}/FakeHostDownloads.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${courses_api_tests})
