# The run page's tests reuse the run models' fixture and the side panel's recording fakes.
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/run_driver ${CMAKE_SOURCE_DIR}/tests/app/highway)
