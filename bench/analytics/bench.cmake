# The sender and the local sink of the application.
target_link_libraries(${BENCH_TARGET} PRIVATE app_core benchmark::benchmark_main)
