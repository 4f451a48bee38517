# The connection pages and the presenter run over the real engine bridge and the fake engine (the
# connected-inputs test bed); QSignalSpy counts notifications, QTest clicks through the pages.
set(connected_inputs_tests ${CMAKE_SOURCE_DIR}/tests/app/connected_inputs)
target_sources(${TEST_TARGET} PRIVATE ${connected_inputs_tests}/DeviceTestBed.cpp ${connected_inputs_tests}/DeviceFakes.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${connected_inputs_tests})
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Test)
