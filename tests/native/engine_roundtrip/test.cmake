# The application's bridge against the real exports: the application library's code, the recording
# engine parts of the engine_bridge tests, and a dynamic symbol table the bridge can look the exports up in.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/native/engine_bridge/RecordingEngineParts.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/native/engine_bridge)
target_link_libraries(${TEST_TARGET} PRIVATE app_core)
target_link_options(${TEST_TARGET} PRIVATE "LINKER:--export-dynamic")
