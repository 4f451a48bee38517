target_link_libraries(${BENCH_TARGET} PRIVATE tambrix_engine)
