# The engine as the host program builds it, driven through its exports: the recording port of the bridge
# tests, the fake MIDI ports and sensor of the device tests, and the MIDI and MP3 makers of the song tests.
set(tambrix_tests_dir ${CMAKE_CURRENT_SOURCE_DIR}/native)
target_sources(${TEST_TARGET} PRIVATE
    ${tambrix_tests_dir}/devices/FakeMidiPorts.cpp
    ${tambrix_tests_dir}/devices/FakeFirstGenerationSensor.cpp
    ${tambrix_tests_dir}/music/MidiFileBuilder.cpp
    ${tambrix_tests_dir}/music/Mp3Encoder.cpp)
target_include_directories(${TEST_TARGET} PRIVATE
    ${tambrix_tests_dir}/engine_bridge
    ${tambrix_tests_dir}/devices
    ${tambrix_tests_dir}/music)
target_link_libraries(${TEST_TARGET} PRIVATE mp3lame)
