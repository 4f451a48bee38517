# QSignalSpy counts change notifications; the device bed of the connected-inputs tests drives the real
# engine message receiver.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Test)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/connected_inputs/DeviceTestBed.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/connected_inputs)
