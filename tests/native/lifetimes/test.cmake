# The SysEx message helpers of the device tests.
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/native/devices)
