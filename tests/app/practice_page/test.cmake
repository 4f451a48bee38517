# The practice page opens run pages made on the run page's fixture.
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/run_page ${CMAKE_SOURCE_DIR}/tests/app/run_driver
    ${CMAKE_SOURCE_DIR}/tests/app/highway)
