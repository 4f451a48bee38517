# The notation's layout and frame cost: the real layout over a long song, the real painter into a window-sized image.
target_link_libraries(${BENCH_TARGET} PRIVATE app_core benchmark::benchmark)
