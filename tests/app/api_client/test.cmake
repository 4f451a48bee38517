# The tests start the account server's double as a child process.
add_dependencies(${TEST_TARGET} tambrix-account-server)
target_compile_definitions(${TEST_TARGET} PRIVATE ACCOUNT_SERVER_PATH="$<TARGET_FILE:tambrix-account-server>")
