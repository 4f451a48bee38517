find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Test)
# The window fixture of the navigation tests.
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/app/widgets)
# The previews talk to the fake engine through a real bridge; the tooltip's download goes through the
# host's download double.
set(courses_api_tests ${CMAKE_SOURCE_DIR}/tests/app/courses_api)
target_sources(${TEST_TARGET} PRIVATE ${courses_api_tests}/FakeHostDownloads.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${courses_api_tests})
