# Renders a run's kit, click and demo backing through the engine's synthesiser, song player and output mix
# on the manual audio device of the song engine's tests; the backing is the double's own demo song.
set(MUSIC_TEST_SUPPORT ${CMAKE_SOURCE_DIR}/tests/native/music)
set(DEMO_SONGS ${CMAKE_SOURCE_DIR}/tools/account-server/songs)
target_sources(${BENCH_TARGET} PRIVATE ${MUSIC_TEST_SUPPORT}/ManualAudioDevice.cpp ${DEMO_SONGS}/DemoSongWriter.cpp)
target_include_directories(${BENCH_TARGET} PRIVATE ${MUSIC_TEST_SUPPORT} ${DEMO_SONGS})
target_link_libraries(${BENCH_TARGET} PRIVATE tambrix_engine tambrix_resources mp3lame)
