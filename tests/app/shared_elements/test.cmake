# The run page's flight reuses the run page's fixture and its fakes.
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/run_page ${CMAKE_SOURCE_DIR}/tests/app/run_driver
    ${CMAKE_SOURCE_DIR}/tests/app/highway)
