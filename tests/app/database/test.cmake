# The list of the host's embedded sample names, kept beside the tests.
target_compile_definitions(${TEST_TARGET} PRIVATE DATABASE_TEST_DATA="${CMAKE_CURRENT_LIST_DIR}/data")
