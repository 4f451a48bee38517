target_link_libraries(${BENCH_TARGET} PRIVATE app_core)
