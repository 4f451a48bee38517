target_link_libraries(${BENCH_TARGET} PRIVATE tambrix_engine benchmark::benchmark_main)
