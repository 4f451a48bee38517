# The exported-symbol test reads the host program's dynamic symbol table.
target_compile_definitions(${TEST_TARGET} PRIVATE TAMBRIX_EXECUTABLE="$<TARGET_FILE:Tambrix>")
add_dependencies(${TEST_TARGET} Tambrix)
