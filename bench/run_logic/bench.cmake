# Judging runs on the application's run model.
target_link_libraries(${BENCH_TARGET} PRIVATE app_core benchmark::benchmark_main)
