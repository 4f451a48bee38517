# The whole road from an input to the sound: the application's code, the engine's exports in the program's
# dynamic symbol table, and the engine the host builds, watched at its synthesiser and its audio output. The
# memory benchmark opens the run page of the highway benchmarks over it.
target_sources(${BENCH_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/native/engine_bridge/RecordingEngineParts.cpp
    ${CMAKE_SOURCE_DIR}/bench/highway/RunPageOnScreen.cpp)
target_include_directories(${BENCH_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/native/engine_bridge
    ${CMAKE_SOURCE_DIR}/bench/highway ${CMAKE_SOURCE_DIR}/bench/startup ${CMAKE_SOURCE_DIR}/tests/app/highway)
target_link_libraries(${BENCH_TARGET} PRIVATE app_core "$<LINK_LIBRARY:WHOLE_ARCHIVE,tambrix_engine>" Qt6::Widgets)
target_link_options(${BENCH_TARGET} PRIVATE "LINKER:--export-dynamic")
