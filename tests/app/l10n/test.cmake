# The generator test runs the catalogue generator on data of its own.
add_dependencies(${TEST_TARGET} tambrix_l10n_generator)
target_compile_definitions(${TEST_TARGET} PRIVATE TAMBRIX_L10N_GENERATOR="$<TARGET_FILE:tambrix_l10n_generator>")
