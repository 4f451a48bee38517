# MP3 fixtures are encoded by the tests themselves.
target_link_libraries(${TEST_TARGET} PRIVATE mp3lame)
