# The sensor pages run on the manual scheduler with a controlled animation loader; device reports and button
# presses come from the fake engine through the real bridge (the connected-inputs test bed). The decoding
# tests build broken archives with libzip.
set(connected_inputs_tests ${CMAKE_SOURCE_DIR}/tests/app/connected_inputs)
target_sources(${TEST_TARGET} PRIVATE ${connected_inputs_tests}/DeviceTestBed.cpp ${connected_inputs_tests}/DeviceFakes.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${connected_inputs_tests})
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Test)
