# The real program started as the end-to-end flows start it, through their session.
set(e2e_flows ${CMAKE_SOURCE_DIR}/tests/e2e/flows)
target_sources(${BENCH_TARGET} PRIVATE ${e2e_flows}/E2eSession.cpp ${e2e_flows}/RecordedSound.cpp
    ${e2e_flows}/FlowSteps.cpp)
target_include_directories(${BENCH_TARGET} PRIVATE ${e2e_flows} ${CMAKE_SOURCE_DIR}/tests/support)
# The run benchmark opens its level with the flows' own steps, which assert as they go.
target_link_libraries(${BENCH_TARGET} PRIVATE Qt6::Network Qt6::Gui GTest::gtest)
target_compile_definitions(${BENCH_TARGET} PRIVATE
    TAMBRIX_E2E_PROGRAM="$<TARGET_FILE:Tambrix>"
    TAMBRIX_E2E_DOUBLE="$<TARGET_FILE:tambrix-account-server>"
    TAMBRIX_E2E_INPUT="$<TARGET_FILE:tambrix-e2e-input>")
add_dependencies(${BENCH_TARGET} Tambrix App tambrix-account-server tambrix-e2e-input)
