# The tests encode their own animated images with the generator's writer.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tools/generated-pictures/AnimatedWebPWriter.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tools/generated-pictures)
