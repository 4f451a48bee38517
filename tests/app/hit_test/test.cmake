# The hit test runs over the onboarding tests' fixture (the real device models and engine bridge).
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Test)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/connected_inputs/DeviceTestBed.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/connected_inputs
    ${CMAKE_SOURCE_DIR}/tests/app/onboarding)
