# The strips are driven by a run's real models on the recording engine of the run driver's tests.
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/run_driver)
