# The run's engine calls are read from the fake engine through the run driver tests' recorder.
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/run_driver)
