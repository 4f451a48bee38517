# The wizard's pages run over the onboarding tests' fixture (the real device models, driven through the
# engine message receiver) and fetch the drum module's picture from the account server's double.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Test)
add_dependencies(${TEST_TARGET} tambrix-account-server)
target_compile_definitions(${TEST_TARGET} PRIVATE ACCOUNT_SERVER_PATH="$<TARGET_FILE:tambrix-account-server>"
    DEMO_SONGS_DIR="${CMAKE_BINARY_DIR}/demo-songs")
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/connected_inputs/DeviceTestBed.cpp
    ${CMAKE_SOURCE_DIR}/tests/app/api_client/AccountServerProcess.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/connected_inputs
    ${CMAKE_SOURCE_DIR}/tests/app/onboarding ${CMAKE_SOURCE_DIR}/tests/app/api_client)
