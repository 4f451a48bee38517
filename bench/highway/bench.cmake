# The highway's frame cost: the real painter through the real projection into a window-sized image.
target_link_libraries(${BENCH_TARGET} PRIVATE app_core benchmark::benchmark)
