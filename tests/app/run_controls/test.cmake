# The run's controls are tested on the run models' fixture.
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/run_driver ${CMAKE_SOURCE_DIR}/tests/app/highway)
