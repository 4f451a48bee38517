# The sensor pages run on the manual scheduler with a recording animation loader; the decoding tests read the
# zipped animations compiled into the application's resources and build broken archives with libzip.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Test)
