# The highway's frame cost: the real painter through the real projection into a window-sized image; and a
# whole run page on the fake engine, with the highway tests' stand-ins for the models it reaches.
target_include_directories(${BENCH_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/highway)
target_link_libraries(${BENCH_TARGET} PRIVATE app_core tambrix_fake_engine benchmark::benchmark)
