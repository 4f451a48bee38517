# The song engine's benchmarks render through the same manual audio device and MP3 fixtures as its tests.
set(MUSIC_TEST_SUPPORT ${CMAKE_SOURCE_DIR}/tests/native/music)
target_sources(${BENCH_TARGET} PRIVATE ${MUSIC_TEST_SUPPORT}/ManualAudioDevice.cpp ${MUSIC_TEST_SUPPORT}/Mp3Encoder.cpp)
target_include_directories(${BENCH_TARGET} PRIVATE ${MUSIC_TEST_SUPPORT})
target_link_libraries(${BENCH_TARGET} PRIVATE tambrix_engine mp3lame)
