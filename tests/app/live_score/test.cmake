# A real run's models on the fake engine, through the run driver tests' fixture.
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/run_driver)
