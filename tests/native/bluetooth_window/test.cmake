target_link_libraries(${TEST_TARGET} PRIVATE tambrix_host_shell)
