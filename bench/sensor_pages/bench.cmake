# One frame of each sensor-page animation, rendered through the real player into a reused image.
target_link_libraries(${BENCH_TARGET} PRIVATE app_core benchmark::benchmark)
