# The decoders once more, built with AddressSanitizer over just the wire modules and the SysEx handler, so
# the fuzz-style tests fail on any read or write past a buffer.
set(TAMBRIX_ASAN_TARGET ${TEST_TARGET}_asan)
add_executable(${TAMBRIX_ASAN_TARGET}
    ${CMAKE_SOURCE_DIR}/native/Communication/Config/kv_protocol.cpp
    ${CMAKE_SOURCE_DIR}/native/Communication/Config/serdes.cpp
    ${CMAKE_SOURCE_DIR}/native/Communication/Config/sysex_formatter.cpp
    ${CMAKE_SOURCE_DIR}/native/Communication/SysexHandler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SysexFuzzTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WireFormatTest.cpp)
set_target_properties(${TAMBRIX_ASAN_TARGET} PROPERTIES AUTOMOC OFF)
target_include_directories(${TAMBRIX_ASAN_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/native ${CMAKE_CURRENT_LIST_DIR})
target_compile_options(${TAMBRIX_ASAN_TARGET} PRIVATE -fsanitize=address -fno-omit-frame-pointer)
target_link_options(${TAMBRIX_ASAN_TARGET} PRIVATE -fsanitize=address)
target_link_libraries(${TAMBRIX_ASAN_TARGET} PRIVATE tambrix_juce GTest::gtest_main tambrix_warnings)
gtest_discover_tests(${TAMBRIX_ASAN_TARGET}
    TEST_PREFIX "asan."
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
